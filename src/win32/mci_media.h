#pragma once
// The menu music on Windows: the media commands through MCI (mciSendStringW), and a silent stand-in
// that only records them, for runs where nothing may sound (tests, pictures) or where MCI cannot
// play the file (Wine 8 crashes playing an MP3 through MCI).
#include <string>
#include <vector>

#include "toolkit/services.h"

namespace brevane::win32 {

class MciMedia : public tk::MediaBackend {
public:
    ~MciMedia() override;
    void command(const std::string& deviceType, const std::string& fileName, const std::string& cmd) override;

private:
    bool m_open = false;
};

class SilentMedia : public tk::MediaBackend {
public:
    void command(const std::string&, const std::string&, const std::string& cmd) override {
        commands.push_back(cmd);
    }
    std::vector<std::string> commands;
};

} // namespace brevane::win32
