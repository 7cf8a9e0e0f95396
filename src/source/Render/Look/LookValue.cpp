#include "Render/Look/LookValue.h"

namespace Render::Look {

float Value(Data::Maps::LookValue value)
{
    return static_cast<float>(Data::Maps::Info(value).defaultValue);
}

}  // namespace Render::Look
