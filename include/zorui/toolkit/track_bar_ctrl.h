// Wrapper of the system's track bar: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CTrackBarCtrl : public ControlWrapper<CTrackBarCtrl> {
public:
    static constexpr const wchar_t* kClassName = TRACKBAR_CLASSW;
    using ControlWrapper::ControlWrapper;

    int GetPos() const { return Send<int>(TBM_GETPOS); }
    void SetPos(int position) const { Send(TBM_SETPOS, TRUE, position); }

    int GetRangeMin() const { return Send<int>(TBM_GETRANGEMIN); }
    void SetRangeMin(int minimum, BOOL redraw = FALSE) const { Send(TBM_SETRANGEMIN, redraw, minimum); }
    int GetRangeMax() const { return Send<int>(TBM_GETRANGEMAX); }
    void SetRangeMax(int maximum, BOOL redraw = FALSE) const { Send(TBM_SETRANGEMAX, redraw, maximum); }
    void SetRange(int minimum, int maximum, BOOL redraw = TRUE) const {
        SetRangeMin(minimum);
        SetRangeMax(maximum, redraw);
    }

    int GetLineSize() const { return Send<int>(TBM_GETLINESIZE); }
    int SetLineSize(int size) const { return Send<int>(TBM_SETLINESIZE, 0, size); }
    int GetPageSize() const { return Send<int>(TBM_GETPAGESIZE); }
    int SetPageSize(int size) const { return Send<int>(TBM_SETPAGESIZE, 0, size); }

    int GetNumTics() const { return Send<int>(TBM_GETNUMTICS); }
    BOOL SetTic(int position) const { return Send<BOOL>(TBM_SETTIC, 0, position); }
    void SetTicFreq(int frequency) const { Send(TBM_SETTICFREQ, frequency); }
    void ClearTics(BOOL redraw = TRUE) const { Send(TBM_CLEARTICS, redraw); }

    void GetChannelRect(RECT* bounds) const { Send(TBM_GETCHANNELRECT, 0, bounds); }
    void GetThumbRect(RECT* bounds) const { Send(TBM_GETTHUMBRECT, 0, bounds); }
    int GetThumbLength() const { return Send<int>(TBM_GETTHUMBLENGTH); }
    /// Needs TBS_FIXEDLENGTH.
    void SetThumbLength(int length) const { Send(TBM_SETTHUMBLENGTH, length); }
};

} // namespace zorui
