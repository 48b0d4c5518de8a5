#pragma once

// The directory screen's object names, one place for the screen that sets them and the
// tests that find its controls by them.
namespace DirScreenNames {

inline constexpr char Window[] = "LumoraDir";
inline constexpr char ScreenControls[] = "DirectoryScreen";
inline constexpr char Drives[] = "Drive1";
inline constexpr char Folders[] = "Dir1";
inline constexpr char Files[] = "File1";
inline constexpr char HistoryCaption[] = "Label14";
inline constexpr char History[] = "Combo1";
inline constexpr char Filter[] = "FilterBox";
inline constexpr char FilterText[] = "Text2";
inline constexpr char Refresh[] = "RefreshA";
inline constexpr char HardDrive[] = "Defaultharddrive";
inline constexpr char Notes[] = "Notes";
inline constexpr char ExtensionCaption[] = "Label19";
inline constexpr char Extension[] = "Label20";
inline constexpr char Exit[] = "Quit";
inline constexpr char SelectedFile[] = "Text1";
inline constexpr char FileBytes[] = "Label2";
inline constexpr char FolderNote[] = "Label1";
inline constexpr char UnreadNames[] = "UnreadNames";
inline constexpr char ChooseHint[] = "Label13";
inline constexpr char DetailsHint[] = "Label12";
inline constexpr char NewName[] = "Text3";
inline constexpr char CreateNew[] = "CreateNew";

} // namespace DirScreenNames
