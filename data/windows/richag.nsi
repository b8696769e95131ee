; The Windows installer: the program's folder under Program Files, a Start menu entry, the
; .richag file type opening in richag, and an uninstaller that removes what was installed.
; makensis -DVERSION=... -DSOURCE=<the program's folder> -DOUTFILE=<installer> richag.nsi
Unicode true
Target amd64-unicode
!include "x64.nsh"

Name "richag ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\richag"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\richag"

Section "richag"
    SetRegView 64
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\richag.lnk" "$INSTDIR\richag.exe"
    WriteRegStr HKCR ".richag" "" "richag.set"
    WriteRegStr HKCR "richag.set" "" "richag dimension set"
    WriteRegStr HKCR "richag.set\DefaultIcon" "" "$INSTDIR\richag.exe,0"
    WriteRegStr HKCR "richag.set\shell\open\command" "" '"$INSTDIR\richag.exe" "%1"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "richag"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The richag developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "$SMPROGRAMS\richag.lnk"
    DeleteRegKey HKCR "richag.set"
    ReadRegStr $0 HKCR ".richag" ""
    StrCmp $0 "richag.set" 0 +2
    DeleteRegKey HKCR ".richag"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    RMDir /r "$INSTDIR"
SectionEnd
