// As much of the system assessment tool's COM interfaces as the Aero test calls; MinGW does not declare them.
// They must stay outside an unnamed namespace, where the compiler would conclude that nothing implements them.
#pragma once

#include <zorui/export.h>

#include <oaidl.h>

namespace zorui {

enum class AssessmentState : int { kUnknown = 0, kValid = 1, kIncoherentWithHardware = 2 };

struct IAssessmentResults : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE GetAssessmentInfo(int type, IDispatch** info) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AssessmentState(AssessmentState* state) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_AssessmentDateTime(VARIANT* time) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_SystemRating(float* rating) = 0;
};

struct IRecentAssessment : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE get_XML(BSTR path, BSTR namespaces, IDispatch** nodes) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Info(IAssessmentResults** results) = 0;
};

constexpr CLSID kAssessmentClass = {0xF3BDFAD3, 0xF276, 0x49E9, {0x9B, 0x17, 0xC4, 0x74, 0xF4, 0x8F, 0x07, 0x64}};
constexpr IID kRecentAssessment = {0xF8AD5D1F, 0x3B47, 0x4BDC, {0x93, 0x75, 0x7C, 0x6B, 0x1D, 0xA4, 0xEC, 0xA7}};

} // namespace zorui
