; The Tavrelo installer for Windows x64, built by scripts/windows/package.sh:
;   makensis -INPUTCHARSET UTF8 -DIDENTITY=<installer-identity.nsh> -DFILES=<files.nsh>
;            -DNOTICES=<NOTICES.txt> -DSIZE_KB=<size> -DICON=<tavrelo.ico>
;            -DOUTFILE=<Tavrelo-1.0-setup.exe> installer.nsi
; IDENTITY defines the names, version and copyright that CMake gave the
; program; FILES defines INSTALL_FILES and, over the portable folder's files
; and folders, FOR_EACH_INSTALLED_FILE and FOR_EACH_INSTALLED_FOLDER.
;
; It installs for the current user alone, without administrator rights, into
; %LOCALAPPDATA%\Programs\Tavrelo, adds a Start menu entry and registers an
; uninstaller in "Apps & features". Neither replaces nor removes the files of
; a running Tavrelo: both ask the user to close it (Retry or Cancel), and the
; silent ones (/S) stop with a non-zero exit code instead. The uninstaller
; removes exactly the files the installer wrote, and only once they are all
; gone does it remove the entry, the registration and itself; a file it could
; not remove is named, and the uninstaller stays registered, so the user can
; try again. The Start menu entry goes with the program it starts.

; A 64-bit installer for a 64-bit program: it runs where Tavrelo can.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma
; A file that cannot be written is tried again or the installation cancelled,
; never skipped.
AllowSkipFiles off

!include "${IDENTITY}"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define UNINSTALLER "Uninstall.exe"
; The access right that asking whether a mutex exists takes.
!define SYNCHRONIZE 0x00100000
; Asks the uninstaller, run from its temporary copy, to remove the
; uninstaller that has just finished in place (see un.onUninstSuccess).
!define REMOVE_UNINSTALLER_OPTION "/RemoveFinishedUninstaller"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=0 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP_NAME} installer"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "OriginalFilename" "${APP_NAME}-${VERSION}-setup.exe"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The licences of Tavrelo and of the Qt it ships, as the zip carries them:
; nothing to agree to, so the page goes on with Next.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(NoticesBelow)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP_NAME}.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

; The installed files that a check found, one a line.
Var FilesNamed

LangString NoticesBelow ${LANG_ENGLISH} \
  "Tavrelo is under the MIT licence, and the Qt it uses under the GNU LGPL. Click Next to continue."
LangString NoticesBelow ${LANG_RUSSIAN} \
  "Tavrelo распространяется по лицензии MIT, а Qt, на котором он работает, — по GNU LGPL. Нажмите «Далее», чтобы продолжить."
LangString ProgramRunning ${LANG_ENGLISH} \
  "Tavrelo is running. Close Tavrelo, then choose Retry; or choose Cancel to stop."
LangString ProgramRunning ${LANG_RUSSIAN} \
  "Tavrelo запущен. Закройте Tavrelo и нажмите «Повтор» или нажмите «Отмена», чтобы прервать."
LangString FilesInUse ${LANG_ENGLISH} \
  "These files of Tavrelo are in use by another program:$\r$\n$FilesNamed$\r$\nClose that program, then choose Retry; or choose Cancel to stop."
LangString FilesInUse ${LANG_RUSSIAN} \
  "Эти файлы Tavrelo заняты другой программой:$\r$\n$FilesNamed$\r$\nЗакройте её и нажмите «Повтор» или нажмите «Отмена», чтобы прервать."
LangString FilesLeft ${LANG_ENGLISH} \
  "Tavrelo could not be removed completely. These files are still there:$\r$\n$FilesNamed$\r$\nClose the program that uses them and uninstall Tavrelo again."
LangString FilesLeft ${LANG_RUSSIAN} \
  "Tavrelo удалён не полностью. Эти файлы остались:$\r$\n$FilesNamed$\r$\nЗакройте программу, которая их использует, и удалите Tavrelo ещё раз."

!include "${FILES}"

; The language of the pages follows the user's display language.
Function .onInit
  SetShellVarContext current
FunctionEnd

!macro NAME_IF_IN_USE FILE
  ; A file Windows would refuse to replace or remove cannot be opened for
  ; writing either (a running program's files among them).
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${FILE}" a
    ${If} ${Errors}
      StrCpy $FilesNamed "$FilesNamed$\r$\n${FILE}"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

; Before the installer replaces the files or the uninstaller removes them:
; Tavrelo must not be running (its mark, a mutex named by its application
; id, lasts as long as the program), and no other program may hold one of
; its files. Asks the user to close it; Cancel, or any silent run, aborts
; with nothing changed.
!macro DEFINE_WAIT_UNTIL_FILES_FREE PREFIX
Function ${PREFIX}WaitUntilFilesFree
  ${Do}
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${APP_ID}") p .r0'
    ${If} $0 P<> 0
      System::Call 'kernel32::CloseHandle(p r0)'
      DetailPrint "$(ProgramRunning)"
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY +2
        Abort
      ${Continue}
    ${EndIf}
    StrCpy $FilesNamed ""
    !insertmacro FOR_EACH_INSTALLED_FILE NAME_IF_IN_USE
    ${If} $FilesNamed == ""
      ${Break}
    ${EndIf}
    DetailPrint "$(FilesInUse)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(FilesInUse)" /SD IDCANCEL IDRETRY +2
      Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro DEFINE_WAIT_UNTIL_FILES_FREE ""
!insertmacro DEFINE_WAIT_UNTIL_FILES_FREE "un."

Section "Install"
  Call WaitUntilFilesFree
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_NAME}.exe" "" "$INSTDIR\${APP_NAME}.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP_NAME}.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; In place (_?=), so that whoever starts it, "Apps & features" or a silent
  ; deployment, gets its exit code: started without it, the uninstaller
  ; hands over to a copy of itself in %TEMP% and ends at once with 0.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

!macro REMOVE_FILE FILE
  Delete "$INSTDIR\${FILE}"
  ${If} ${FileExists} "$INSTDIR\${FILE}"
    StrCpy $FilesNamed "$FilesNamed$\r$\n${FILE}"
  ${EndIf}
!macroend

!macro REMOVE_FOLDER FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

Function un.onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "${REMOVE_UNINSTALLER_OPTION}" $1
  ${IfNot} ${Errors}
    Call un.RemoveFinishedUninstaller
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilFilesFree
  StrCpy $FilesNamed ""
  !insertmacro FOR_EACH_INSTALLED_FILE REMOVE_FILE
  !insertmacro FOR_EACH_INSTALLED_FOLDER REMOVE_FOLDER
  ${IfNot} ${FileExists} "$INSTDIR\${APP_NAME}.exe"
    Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  ${EndIf}
  ${If} $FilesNamed != ""
    DetailPrint "$(FilesLeft)"
    MessageBox MB_OK|MB_ICONSTOP "$(FilesLeft)" /SD IDOK
    Abort
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Run in place, the uninstaller cannot remove itself yet: see un.onUninstSuccess.
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
SectionEnd

; The uninstaller ran in place and is about to end: a copy of it in %TEMP%,
; which NSIS starts whenever the uninstaller is started without _?=, removes
; it and the folder once it has ended.
Function un.onUninstSuccess
  ${If} ${FileExists} "$INSTDIR\${UNINSTALLER}"
    Exec '"$INSTDIR\${UNINSTALLER}" ${REMOVE_UNINSTALLER_OPTION}'
  ${EndIf}
FunctionEnd

; Waits up to half a minute for the finished uninstaller to end.
Function un.RemoveFinishedUninstaller
  ${For} $1 1 300
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
  RMDir "$INSTDIR"
FunctionEnd
