// The steps every file the program writes for itself goes through (the
// settings file, the sight log): its directory made, the bytes written
// whole, the close checked, and the directory synced after a rename, so
// that a write reported done is on the disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes all of the bytes to the descriptor, again after a signal cuts a
// write short. False on a failure, errno then saying why.
bool writeAll(int fd, std::string_view bytes);

// Closes a descriptor that was written to; `written` says whether the
// writes before succeeded (errno holding their failure when not). 0 when
// both the writes and the close succeeded, else the errno of the first
// that failed.
int closeWritten(int fd, bool written);

// Syncs a directory (the current one when empty) so that a file made or
// renamed in it stays. A directory that cannot be synced is no failure:
// the file itself already is on the disk.
void syncDirectory(const std::filesystem::path& directory);

// Makes the directories leading to the file. Empty text when they are
// there, else the reason, naming the directory.
std::string makeParentDirectory(const std::string& path);
