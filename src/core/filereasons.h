// Why a file could not be read or written, in the student's words and the run's language: one
// table from the system's error codes (not found, no permission, disk full, file too large, a
// folder, too many symbolic links, a name too long, a read-only disk, ...) to the texts, and the
// program's own reason for a name that holds no regular file. Every message that names the cause
// of a failed read or write takes it from here.
#pragma once

#include <string>
#include <system_error>

// The reason for the code ("нет места на диске", "доступ запрещён", ...); a code the table does
// not hold is named by its number ("ошибка системы 5").
std::string FileFailureReason(const std::error_code& error);

// The reason for errno as the failed call left it.
std::string FileFailureReason(int errnoValue);

// A name that holds a device, a FIFO or a socket where a regular file was wanted.
std::string NotRegularFileReason();
