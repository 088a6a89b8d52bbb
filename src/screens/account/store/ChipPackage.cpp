/*
 * Reads the operator's packages into the list, copying each text unchanged.
 */
#include "screens/account/store/ChipPackage.h"

namespace vx {

bool ChipPackageListData::loadFrom(const Json& content) {
    if (!content.exists())
        return false;
    items.clear();
    // The packages read before a bad element stay in the list, although the answer is false.
    for (const Json& package : content["packages"].items()) {
        if (!package.isObject())
            return false;
        items.push_back({package["itemDesc"].text(), package["itemPrice"].text(), package["crossedValue"].text(),
                         package["productUrl"].text()});
    }
    return content["packages"].isArray();
}

} // namespace vx
