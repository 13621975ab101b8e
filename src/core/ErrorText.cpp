#include "ErrorText.h"

namespace qm {

Bytes ErrorBoxText(BytesView message)
{
    Bytes text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text.push_back('.');
    return text;
}

} // namespace qm
