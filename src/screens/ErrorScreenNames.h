#pragma once

// The error screen's object names, one place for the screen that sets them and the tests
// that find its controls by them.
namespace ErrorScreenNames {

inline constexpr char Window[] = "LumoraShowError";
inline constexpr char UpperBox[] = "UpperBox";
inline constexpr char SystemHeading[] = "Label4";
inline constexpr char Description[] = "Label2";
inline constexpr char ErrorNumber[] = "Label3";
inline constexpr char LowerBox[] = "LowerBox";
inline constexpr char VantorHeading[] = "Label5";
inline constexpr char ActionLine[] = "Label7";
inline constexpr char VantorLine[] = "Label1";
inline constexpr char FullNameNote[] = "Label8";
inline constexpr char ContinueNote[] = "Label6";
inline constexpr char Ok[] = "Exit";

} // namespace ErrorScreenNames
