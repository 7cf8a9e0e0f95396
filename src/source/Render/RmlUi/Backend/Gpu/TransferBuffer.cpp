#include "Render/RmlUi/Backend/Gpu/TransferBuffer.h"

#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"
#include "RmlUi/Core/Log.h"

namespace RmlGpu {

bool TransferBuffer::Recreate(UiGpuDevice& device, std::uint32_t bytes)
{
    Release(device);
    buffer = device.CreateTransferBuffer(bytes);
    if (buffer == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create transfer buffer: %s", device.LastError().c_str());
        return false;
    }
    size = bytes;
    return true;
}

void TransferBuffer::Release(UiGpuDevice& device)
{
    if (buffer != nullptr)
        device.ReleaseTransferBuffer(buffer);
    buffer = nullptr;
    size = 0;
}

}  // namespace RmlGpu
