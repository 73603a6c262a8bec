// The wrapper of the system's progress bar: one-line forwards, nothing more.
#pragma once

#include <zorui/toolkit/window.h>

namespace zorui {

class CProgressBarCtrl : public ControlWrapper<CProgressBarCtrl> {
public:
    static constexpr const wchar_t* kClassName = PROGRESS_CLASSW;
    using ControlWrapper::ControlWrapper;

    void SetRange(int low, int high) const { Send(PBM_SETRANGE32, low, high); }
    void GetRange(PBRANGE* range) const { Send(PBM_GETRANGE, TRUE, range); }
    int GetPos() const { return Send<int>(PBM_GETPOS); }

    // These return the previous value.
    int SetPos(int position) const { return Send<int>(PBM_SETPOS, position); }
    int OffsetPos(int distance) const { return Send<int>(PBM_DELTAPOS, distance); }
    int SetStep(int step) const { return Send<int>(PBM_SETSTEP, step); }
    int StepIt() const { return Send<int>(PBM_STEPIT); }
};

} // namespace zorui
