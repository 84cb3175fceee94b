#include "engine/host/Device.h"

#include <unistd.h>

#include "engine/core/Md5.h"
#include "engine/io/Files.h"

std::string DeviceId() {
    // The machine's own id is not meant to leave it, so only a digest does.
    return Md5("device:" + ReadWholeFile("/etc/machine-id").value_or(std::to_string(gethostid())));
}
