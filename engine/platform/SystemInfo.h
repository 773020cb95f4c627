// Facts about the device: memory, model, processors.
#pragma once
#include <optional>
#include <string>

namespace rv {

class SystemInfo {
public:
    static int systemMemorySize();  // MB of RAM
    static std::string deviceModel();
    static std::string deviceName();
    static std::string operatingSystem();
    static int processorCount();
    // Tests stand in a device (e.g. 512 MB); nullopt reads the real one again.
    static void SetSystemMemorySizeOverride(std::optional<int> megabytes);
};

}  // namespace rv
