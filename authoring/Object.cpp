/*
 * Assembles an object's asset from the pieces that its kind supplies through virtual methods.
 */
#include "authoring/Object.h"

#include "authoring/Error.h"

namespace authoring {
namespace {

xLinkAsset stored(const Link& link) {
    const EventParams& params = link.params;
    return {.srcEvent = link.trigger,
            .dstEvent = link.action,
            .dstAssetID = link.target.id,
            .param = {params.bits(0), params.bits(1), params.bits(2), params.bits(3)},
            .paramWidgetAssetID = link.widget.id,
            .chkAssetID = link.sender.id};
}

}  // namespace

Bytes Object::write() const {
    // The count is stored in one byte, where 256 would wrap to 0.
    if (links_.size() > UINT8_MAX) {
        throw Error(name_.text + " has more than 255 links");
    }
    Bytes bytes = recordBytes();
    // This fills in the copy, not the object's own record, and relies on each record starting with
    // an `xBaseAsset`.
    bytes.at<xBaseAsset>(0).linkCount = static_cast<u8>(links_.size());
    bytes.add(beforeLinks());
    for (const Link& link : links_) {
        bytes.add(stored(link));
    }
    return bytes.add(afterLinks());
}

}  // namespace authoring
