/*
 * Looks at the file system and reports failure through return values: a shorter or empty list,
 * false, or an error text. Listing and the kind test judge an entry itself, not what a link points
 * to. The bounded read opens first and checks the open descriptor, so kind, size and bytes concern
 * one file even if the path is renamed meanwhile.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::vector<std::string> Files::regularFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) return names;
  // A failure midway ends the walk, and the names gathered so far are still returned.
  for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    std::error_code kindError;
    if (it->symlink_status(kindError).type() == std::filesystem::file_type::regular)
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Files::isRegularFile(const std::string& path) {
  struct stat info{};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Files::ReadResult Files::readBounded(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  // O_NOFOLLOW refuses a link; the kind and size are then taken from the open file itself.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.error = std::string("cannot open: ") + std::strerror(errno);
    return result;
  }
  struct stat info{};
  // The open above uses O_NONBLOCK so that a FIFO cannot stall it before being turned down here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = "not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    result.error = "larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // A read may deliver less than asked, so got advances until the buffer is full. With 10 bytes
    // expected and reads of 6 and 4, the third round probes for an eleventh; end of file there
    // finishes without error.
    for (;;) {
      if (got == result.bytes.size()) {
        // Look one byte further: a file that grew since fstat is refused, not cut short.
        std::uint8_t extra;
        const ssize_t more = ::read(fd, &extra, 1);
        if (more > 0) result.error = "the file grew while being read";
        else if (more < 0 && errno == EINTR) continue;
        else if (more < 0) result.error = std::string("cannot read: ") + std::strerror(errno);
        break;
      }
      const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result.error = std::string("cannot read: ") + std::strerror(errno);
        break;
      }
      if (n == 0) {
        result.bytes.resize(got);  // it shrank: what is there is the file
        break;
      }
      got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  // A failed result carries only its error, not partly read bytes.
  if (!result.ok()) result.bytes.clear();
  return result;
}

}  // namespace engine
