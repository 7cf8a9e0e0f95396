#include "Data/Maps/Internal/NumberText.h"

#include <locale>
#include <sstream>

namespace Data::Maps::Internal {

std::string FormatNumber(double number)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << number;
    return out.str();
}

}  // namespace Data::Maps::Internal
