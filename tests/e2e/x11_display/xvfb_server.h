// A private Xvfb for one test: started on a free display number, killed at the end.
#pragma once

#include <sys/types.h>

#include <string>

namespace quenkar::e2e {

class XvfbServer {
 public:
  // `screen` is WIDTHxHEIGHTxDEPTH; name() is empty when Xvfb could not start.
  explicit XvfbServer(const std::string& screen = "1280x1024x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& name() const { return name_; }  // ":N"
  void Kill();

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Runs a shell command with DISPLAY set to `display`; its exit status.
int RunWithDisplay(const std::string& display, const std::string& command);

}  // namespace quenkar::e2e
