#pragma once
// Shared clean-up of the window tests.

namespace testsupport {

// Deletes every open main window, the SQL maker window and the connection objects, then
// puts the shared state back to its start values.
void closeWindowsAndConnection();

} // namespace testsupport
