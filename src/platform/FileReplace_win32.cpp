/*
 * Writes a file's new contents to a newly created temporary file in the same folder, then moves it
 * over the target in one call. CreateTempBeside opens the handle kept in TempFile, WriteToTemp
 * fills it, and FinishTemp flushes and closes it. MoveTempOver needs it closed, because it was
 * opened without sharing. DiscardTemp closes the handle if it is still open and deletes the
 * temporary file.
 */
#include <windows.h>

#include <string>

#include "platform/FileReplace.h"

namespace tavrin {

namespace {

HANDLE HandleOf(const TempFile& temp) { return reinterpret_cast<HANDLE>(temp.handle); }

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(L".") : folder;
}

// Gives the low 48 bits as twelve digits, highest first: 0x1f becomes 00000000001f.
std::wstring HexDigits(unsigned long long value) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring text;
    for (int i = 0; i < 12; ++i, value >>= 4) text.insert(text.begin(), kDigits[value & 15]);
    return text;
}

}  // namespace

bool MakeWritable(const std::filesystem::path& file) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    // MoveFileExW cannot replace a read-only file, so the attribute has to go first.
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return true;
    return ::SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY) != 0;
}

bool CreateTempBeside(const std::filesystem::path& target, TempFile& temp) {
    // The process id keeps two processes that arrive in the same tick from starting with the same
    // name.
    const unsigned long long seed = ::GetTickCount64() ^ (static_cast<unsigned long long>(::GetCurrentProcessId()) << 20);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name =
            FolderOf(target) / (target.filename().wstring() + L".tmp" + HexDigits(seed + attempt * 7919ull));
        const HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            temp.path = name;
            temp.handle = reinterpret_cast<intptr_t>(handle);
            return true;
        }
        // Only a name already taken is worth another try with the next number.
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool WriteToTemp(TempFile& temp, std::span<const uint8_t> bytes) {
    if (temp.handle == -1) return false;
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit length, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // needs at least three calls.
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(HandleOf(temp), bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes = bytes.subspan(written);
    }
    return true;
}

bool FinishTemp(TempFile& temp, const std::filesystem::path&) {
    if (temp.handle == -1) return false;
    const bool flushed = ::FlushFileBuffers(HandleOf(temp)) != 0;
    // The handle is closed even when the flush failed, and either failure is reported.
    const bool closed = ::CloseHandle(HandleOf(temp)) != 0;
    temp.handle = -1;
    return flushed && closed;
}

bool MoveTempOver(const TempFile& temp, const std::filesystem::path& target) {
    return ::MoveFileExW(temp.path.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void DiscardTemp(TempFile& temp) {
    if (temp.handle != -1) ::CloseHandle(HandleOf(temp));
    temp.handle = -1;
    if (!temp.path.empty()) ::DeleteFileW(temp.path.c_str());
    temp.path.clear();
}

std::error_code LastFileError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

}  // namespace tavrin
