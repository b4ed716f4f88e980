// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A uiautomationcore.dll for the tests under wine, whose own only pretends to raise
// notifications: it says a client listens, so that Qt raises them, and writes each one it is
// handed as a line "KIND<TAB>PROCESSING<TAB>TEXT" (UTF-8; a backslash, tab or line break in
// TEXT as \\, \t, \n) to the file that PAASZONDAG_UIA_LOG names. The rest does nothing.
// Its own declarations, not the SDK's, which declare these as imported.

#include <windows.h>
#include <oleauto.h>

#include <string>

namespace {

const char *KindName(int kind)
{
    static const char *const names[] = {"ItemAdded", "ItemRemoved", "ActionCompleted", "ActionAborted", "Other"};
    return kind >= 0 && kind < 5 ? names[kind] : "?";
}

const char *ProcessingName(int processing)
{
    static const char *const names[] = {"ImportantAll", "ImportantMostRecent", "All", "MostRecent",
                                        "CurrentThenMostRecent"};
    return processing >= 0 && processing < 5 ? names[processing] : "?";
}

std::string Utf8(BSTR text)
{
    const int length = static_cast<int>(SysStringLen(text));
    if (length == 0)
        return {};
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// One write for the whole line, so that the test never reads half of one.
void Record(const std::string &line)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"PAASZONDAG_UIA_LOG", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI UiaClientsAreListening()
{
    return TRUE;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseNotificationEvent(void *, int kind, int processing, BSTR text, BSTR)
{
    std::string line = std::string(KindName(kind)) + '\t' + ProcessingName(processing) + '\t';
    for (const char c : Utf8(text)) {
        // clang-format off
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        default: line += c;
        }
        // clang-format on
    }
    Record(line + '\n');
    return S_OK;
}

__declspec(dllexport) LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, void *)
{
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, void **provider)
{
    if (!provider)
        return E_INVALIDARG;
    *provider = nullptr;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(void *, int)
{
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(void *, int, VARIANT, VARIANT)
{
    return S_OK;
}

} // extern "C"
