// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader does first: asks the window "Morvaldi" for its UI Automation root
// (WM_GETOBJECT). Until something asks, Qt raises no UI Automation events at all.
// Exit code 0 once the window has answered, 1 if there is no such window.

#include <windows.h>

int main()
{
    const HWND window = FindWindowW(nullptr, L"Morvaldi");
    if (!window)
        return 1;
    // UiaRootObjectId, as uiautomationcoreapi.h has it.
    constexpr LPARAM uiaRootObjectId = -25;
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId, SMTO_ABORTIFHUNG, 10000, &result) ? 0 : 1;
}
