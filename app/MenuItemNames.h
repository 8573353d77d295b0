#pragma once

// Every item of the main menu bar, for the main window's one accessor per item.
#define FENNICK_MENU_ITEMS(X)                                                                           \
    X(HelpMenu) X(HelpAboutFennick) X(TolvaneMenu) X(TolvaneTrace) X(TraceToFile) X(TraceWindow)       \
    X(TolvaneSend) X(SendDSDDrive1) X(SendDSDDrive0) X(UntitledSeparator0) X(SendSSDDrive3)             \
    X(SendSSDDrive2) X(SendSSDDrive1) X(SendSSDDrive0) X(TolvaneReceive) X(ReceiveDSDDrive1)            \
    X(ReceiveDSDDrive0) X(UntitledSeparator) X(ReceiveSSDDrive3) X(ReceiveSSDDrive2)                    \
    X(ReceiveSSDDrive1) X(ReceiveSSDDrive0) X(TolvaneCli) X(TolvaneSendBasicProgram)                    \
    X(TolvaneSerialPort) X(OptionsMenu) X(OptionsAutoLoad) X(OptionsPlayWave)                           \
    X(OptionsDeleteLockedFiles) X(FileMenu) X(FileQuit) X(FileExportFile) X(FileRenameFile)             \
    X(FileDeleteFile) X(FileSetFileAddresses) X(FileUnlockFile) X(FileLockFile) X(FileSelectAll)        \
    X(FileViewAsMode) X(ViewAsModeMode5) X(ViewAsModeMode4) X(ViewAsModeMode2) X(ViewAsModeMode1)       \
    X(ViewAsModeMode0) X(FileViewAsTeletext) X(FileViewAsHex) X(FileDisassembleFile)                    \
    X(FileViewAsBasic) X(FileViewAsText) X(DiscMenu) X(DiscEXDrive) X(DiscCompactDisc)                  \
    X(DiscViewFreeSpaceMap) X(DiscViewAsEX) X(DiscViewAsCAT) X(DiscSetBootOptions) X(DiscSetTitle)      \
    X(DiscSaveDiscImageAs) X(DiscSaveDiscImage) X(DiscNewDiscImage)                                     \
    X(NewDiscImageTrackSSD100KssdWatford) X(NewDiscImageTrackSSD200KssdWatford)                         \
    X(NewDiscImageTrackDSD400KdsdWatford) X(NewDiscImageTrackSSD100Kssd)                                \
    X(NewDiscImageTrackSSD200Kssd) X(NewDiscImageTrackDSD400Kdsd) X(DiscOpenDiscImage)

// The command items, each bound to the main window's method <name>_Action(),
// in the order of the window's handlers. "View As Wordwise" is bound apart:
// its method takes the item's index.
#define FENNICK_MENU_COMMANDS(X) \
    X(DiscOpenDiscImage) \
    X(FileViewAsHex) \
    X(FileViewAsBasic) \
    X(DiscViewFreeSpaceMap) \
    X(DiscViewAsEX) \
    X(DiscViewAsCAT) \
    X(FileViewAsText) \
    X(FileDisassembleFile) \
    X(NewDiscImageTrackDSD400Kdsd) \
    X(NewDiscImageTrackSSD200Kssd) \
    X(NewDiscImageTrackSSD100Kssd) \
    X(DiscCompactDisc) \
    X(DiscSetTitle) \
    X(DiscSetBootOptions) \
    X(DiscSaveDiscImageAs) \
    X(FileSelectAll) \
    X(FileLockFile) \
    X(FileUnlockFile) \
    X(FileDeleteFile) \
    X(OptionsDeleteLockedFiles) \
    X(FileRenameFile) \
    X(FileExportFile) \
    X(HelpAboutFennick) \
    X(NewDiscImageTrackDSD400KdsdWatford) \
    X(NewDiscImageTrackSSD200KssdWatford) \
    X(NewDiscImageTrackSSD100KssdWatford) \
    X(FileSetFileAddresses) \
    X(TolvaneSendBasicProgram) \
    X(ReceiveDSDDrive0) \
    X(ReceiveDSDDrive1) \
    X(ReceiveSSDDrive0) \
    X(ReceiveSSDDrive1) \
    X(ReceiveSSDDrive2) \
    X(ReceiveSSDDrive3) \
    X(SendDSDDrive0) \
    X(SendDSDDrive1) \
    X(SendSSDDrive0) \
    X(SendSSDDrive1) \
    X(SendSSDDrive2) \
    X(SendSSDDrive3) \
    X(TolvaneSerialPort) \
    X(TraceWindow) \
    X(TraceToFile) \
    X(DiscSaveDiscImage) \
    X(DiscEXDrive) \
    X(OptionsAutoLoad) \
    X(OptionsPlayWave) \
    X(TolvaneCli) \
    X(FileViewAsTeletext) \
    X(ViewAsModeMode0) \
    X(ViewAsModeMode1) \
    X(ViewAsModeMode2) \
    X(ViewAsModeMode4) \
    X(ViewAsModeMode5)
