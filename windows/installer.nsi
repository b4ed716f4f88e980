# SPDX-FileCopyrightText: 2026 The Paaszondag developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer: for the user alone, without administrator rights, into
# %LOCALAPPDATA%\Programs\Paaszondag, with a Start-menu shortcut and an entry under Apps &
# features. /S installs silently; the uninstaller's /S removes it silently.
# makensis -DVERSION=1.0 -DICON=kalender.ico -DFILES=files.nsh -DLICENCE=licentie.txt
#          -DOUTFILE=setup.exe [-DSIGN="command that signs the file it is given"]
#          [-DUNINSTALLER_COPY=where-to-copy-the-uninstaller] installer.nsi
# FILES names an include with the macros InstallFiles and UninstallFiles, one line a file,
# so that the uninstaller removes exactly what was installed and nothing else.
#
# Neither touches a file while Paaszondag runs from the folder it would change: the
# interactive one asks for the program to be closed, the silent one ends with exit code 2.
# A copy installed elsewhere is removed first, so that there is only ever one. The quiet
# uninstall command returns only when all is gone, so that a script can wait for it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

!define APP "Paaszondag"
!define PUBLISHER "The Paaszondag developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

!ifdef SIGN
!finalize '${SIGN} "%1"'
!uninstfinalize '${SIGN} "%1"'
!endif
; A copy of the uninstaller as the installer will write it, signed if it is, for its SPDX list.
!ifdef UNINSTALLER_COPY
!uninstfinalize 'cp "%1" "${UNINSTALLER_COPY}"'
!endif

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1043 "ProductName" "${APP}"
VIAddVersionKey /LANG=1043 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "FileDescription" "Installatie van ${APP}"
VIAddVersionKey /LANG=1043 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1043 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1043 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
# The GPL asks nothing of someone who only uses the program: the page informs, it does not
# ask for consent.
!define MUI_PAGE_HEADER_TEXT "Licentie"
!define MUI_PAGE_HEADER_SUBTEXT "Wat u mag met Paaszondag en wat het meebrengt."
!define MUI_LICENSEPAGE_TEXT_TOP "Paaszondag en de software die het meebrengt zijn vrij."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "U hoeft niets te aanvaarden om Paaszondag te gebruiken. Klik op Volgende om verder te gaan."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\paaszondag.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Dutch"

!include "${FILES}"

# WaitUntilClosed FOLDER: returns once Paaszondag no longer runs from FOLDER. Windows will
# not open a running program's file for writing; while that fails, the user is asked to
# close it (Retry or Cancel). Cancel, or any silent run, ends here with exit code 2 before
# anything has changed.
!macro WaitUntilClosed un
Function ${un}WaitUntilClosed
    Exch $0
    Push $1
retry:
    IfFileExists "$0\paaszondag.exe" 0 closed
    ClearErrors
    FileOpen $1 "$0\paaszondag.exe" a
    IfErrors running
    FileClose $1
    Goto closed
running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Paaszondag is nog geopend vanuit $0.$\r$\nSluit het programma en kies Opnieuw." \
        /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
closed:
    Pop $1
    Pop $0
FunctionEnd
!macroend
!insertmacro WaitUntilClosed ""
!insertmacro WaitUntilClosed "un."

Section "${APP}"
    SetShellVarContext current
    Push $INSTDIR
    Call WaitUntilClosed
    # Installed before in another folder: that copy goes first, by its own uninstaller.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" new
    StrCmp $0 $INSTDIR new
    IfFileExists "$0\uninstall.exe" 0 new
    Push $0
    Call WaitUntilClosed
    DetailPrint "De vorige installatie in $0 wordt verwijderd"
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    StrCmp $1 0 removed
    SetErrorLevel 2
    Quit
removed:
    # An older uninstaller, running in place, could not remove itself.
    Delete "$0\uninstall.exe"
    RMDir "$0"
new:
    SetOutPath "$INSTDIR"
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\paaszondag.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\paaszondag.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    # The uninstaller hands over to a copy of itself in %TEMP% and returns at once, unless
    # _?= keeps it in place; but in place it cannot remove itself. So the quiet command, which
    # scripts wait on, runs it in place, waits for it (cmd waits for no windowed program
    # without start /wait) and then, if it succeeded, removes it and the folder, if left
    # empty; if not, the command ends with its exit code. (if errorlevel, not &&: wine's cmd
    # runs what follows && whatever the exit code.)
    # _?= takes no quotes: there the folder's ^ and & are escaped for cmd. (Windows paths
    # cannot hold cmd's other special characters.)
    ${WordReplace} "$INSTDIR" "^" "^^" "+" $0
    ${WordReplace} "$0" "&" "^&" "+" $0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" \
        '"$SYSDIR\cmd.exe" /d /c "start "" /wait "$INSTDIR\uninstall.exe" /S _?=$0& if errorlevel 2 (exit 2) else if errorlevel 1 (exit 1) else (del "$INSTDIR\uninstall.exe" & rmdir "$INSTDIR" 2>nul & exit 0)"'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    Push $INSTDIR
    Call un.WaitUntilClosed
    Delete "$SMPROGRAMS\${APP}.lnk"
    !insertmacro UninstallFiles
    # Run in place (_?=), the uninstaller cannot remove itself: whoever ran it does.
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 $INSTDIR 0 +2
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
