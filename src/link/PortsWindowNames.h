#pragma once

// The ports window's object names, one place for the window that sets them and the tests
// that find its controls by them.
namespace PortsWindowNames {

inline constexpr char Window[] = "LumoraPorts";
inline constexpr char PortTable[] = "PortTable";
inline constexpr char Com1Device[] = "Com1Device";
inline constexpr char Com2Device[] = "Com2Device";
inline constexpr char Note[] = "PortsNote";
inline constexpr char Save[] = "SavePorts";
inline constexpr char Refresh[] = "RefreshPorts";
inline constexpr char Close[] = "ClosePorts";

} // namespace PortsWindowNames
