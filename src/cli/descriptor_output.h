// Standard output as krv writes it: a stream buffer on a file descriptor
// that keeps the reason of a failed write, so that a full disk or a closed
// pipe is told apart and reported (see RunKrv).
#pragma once

#include <array>
#include <streambuf>

namespace krv {

class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd);
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // The errno value of the first write that failed; 0 while none has.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes what the buffer holds; false (error_ set) when a write failed.
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 1 << 16> buffer_;
};

}  // namespace krv
