/// The tags that stand a texture or a model in the text.

#include <array>
#include <bit>

#include "foundation/math/shapes.h"
#include "foundation/math/xMath.h"
#include "foundation/math/xMatrix.h"
#include "packages/xST.h"
#include "platform/kit/renderState.h"
#include "platform/kit/texture.h"
#include "render/model/xModel.h"
#include "render/model/xModelBucket.h"
#include "ui/text/xFontBatch.h"
#include "ui/text/xTextTags.h"

namespace {

using jot = xtextbox::jot;
using tag_entry_list = xtextbox::tag_entry_list;
using Rect = basic_rect<float>;

/// The unit of a picture's sizes. Those that name one side keep the texture's proportions.
enum class Scale : u8 { Font, Screen, Size, FontWidth, FontHeight, ScreenWidth, ScreenHeight };

// In the order of Scale, because readPlacement() turns an index in here into its value.
constexpr substr scaleWords[] = {"font",        "screen",       "size",         "font_width",
                                 "font_height", "screen_width", "screen_height"};

struct Placement {
    Rect dst = {0.0f, 0.0f, 1.0f, 1.0f};  ///< Where it is drawn, from the top left of its room.
    xVec2 off = {1.0f, 1.0f};             ///< The room that it takes, standing on the baseline.
    Scale scale = Scale::Font;
};

struct TexArgs : Placement {
    RwRaster* raster = nullptr;
    float rot = 0.0f;  ///< Turns nothing.
    Rect src = {0.0f, 0.0f, 1.0f, 1.0f};
};

struct ModelArgs : Placement {
    xModelInstance* model = nullptr;
    xVec3 rot;  ///< In degrees.
};

// A copy made for drawing, since later tags change `tex_args`. It has to stay trivially copyable
// and within 64 bytes for keep().
struct TexContext {
    RwRaster* raster;
    float rot;
    Rect src;
    Rect dst;
};

struct ModelContext {
    xModelInstance* model;
    xVec3 rot;
    Rect dst;
    xSphere bound;
};

// `model.mat` points at the entry's own `frame`, so a filled entry must not be copied elsewhere.
struct CachedModel {
    u32 id = 0;
    u32 lastUse = 0;
    xModelInstance model;
    xMat4x3 frame;
};

// These last from tag to tag, as a tag sets only what it names. After "{tex:star;scale=screen}", a
// following "{tex:moon}" is scaled by the screen too.
TexArgs tex_args;
ModelArgs model_args;
std::array<CachedModel, 8> modelCache;
u32 modelUses = 0;

xModelInstance* load_model(u32 id) {
    for (CachedModel& entry : modelCache) {
        // Testing `data` matters, because an empty entry has the id 0.
        if (entry.model.data && entry.id == id) {
            entry.lastUse = ++modelUses;
            return &entry.model;
        }
    }
    // The asset is looked up before an entry is given up, so an unknown name costs no cached
    // model.
    auto* atomic = xSTFindAsset(id).object<RpAtomic>(AssetType::Model);
    if (!atomic) {
        return nullptr;
    }
    // The entry unused for longest goes. Empty ones have a `lastUse` of 0 and the first use counts
    // as 1, so they go before the others.
    CachedModel& entry = *std::ranges::min_element(modelCache, {}, &CachedModel::lastUse);
    entry = {.id = id, .lastUse = ++modelUses};
    xMat4x3Identity(entry.frame);

    xModelInstance& model = entry.model;
    model.mat = &entry.frame;
    model.data = atomic;
    model.bucket = xModelBucket_GetBuckets(atomic);
    model.pipeFlags = model.bucket ? model.bucket[0]->pipeFlags : xModelGetPipeFlags(atomic);
    return &model;
}

/// The name is an asset's, or its identifier as in "0x1234ABCD".
RwRaster* findRaster(substr name) {
    // Exactly eight characters must follow "0x"; "0x12" is hashed as a name.
    const bool isNumber = name.size() == 10 && icompare(name.substr(0, 2), "0x") == 0;
    const u32 id = isNumber ? atox(name.substr(2)) : xStrHash(name);
    auto* texture = xSTFindAsset(id).object<RwTexture>(AssetType::Texture);
    if (!texture || !texture->raster) {
        return nullptr;
    }
    const auto [shorter, longer] = std::minmax(texture->raster->width, texture->raster->height);
    // textureUnit() divides by either side, so neither may be 0.
    if (shorter < 1 || longer > rwMaxRasterSide) {
        return nullptr;
    }
    texture->filter = RwTextureFilter::Linear;
    return texture->raster;
}

/// Sets `picture` to what the first entry names, if it names anything. False when there is nothing
/// to show.
template <class Picture, class Find>
bool readPicture(tag_entry_list entries, Picture*& picture, Find find) {
    const xtextbox::tag_entry& first = entries.front();
    // "{tex}" shows the last picture again, if there is one. So does "{tex=a,b}", since only ':'
    // allows further arguments, which are then ignored.
    if (first.args.empty() || (first.op != ':' && first.args.size() != 1)) {
        return picture != nullptr;
    }
    Picture* found = find(first.args.front());
    // A failed search shows nothing now but keeps the last picture for a later tag without a name.
    picture = found ? found : picture;
    return found != nullptr;
}

/// Sets a record of floats from an entry that gives exactly as many.
template <class Record>
void readFloats(tag_entry_list entries, substr name, Record& record) {
    std::array<float, sizeof(Record) / sizeof(float)> numbers{};
    const xtextbox::tag_entry* entry = xtextbox::find_entry(entries, name);
    // A wrong count changes nothing: "off=2" leaves `off` as it was, since it needs two numbers.
    // `Record` may hold only floats, as their bytes become the record.
    if (entry && entry->op == '=' && entry->args.size() == numbers.size()) {
        xtextbox::read_list(*entry, numbers);
        record = std::bit_cast<Record>(numbers);
    }
}

void readPlacement(tag_entry_list entries, Placement& placement) {
    readFloats(entries, "dst", placement.dst);
    readFloats(entries, "off", placement.off);

    const xtextbox::tag_entry* scale = xtextbox::find_entry(entries, "scale");
    if (!scale || scale->args.size() != 1) {
        return;
    }
    // An unknown word falls back to the font, whereas a tag without a scale keeps the one before.
    placement.scale = Scale::Font;
    for (std::size_t index = 0; index < std::size(scaleWords); ++index) {
        if (icompare(scale->args.front(), scaleWords[index]) == 0) {
            placement.scale = static_cast<Scale>(index);
        }
    }
}

/// Gives the jot its room, and returns where the picture is drawn, relative to the pen.
Rect stand(jot& tag, const Placement& placement, const xVec2& unit) {
    const xVec2 room = placement.off;
    // Clears Ethereal and Invisible, so that the jot takes room and is drawn. With `off` at 2,1
    // and a unit of 10 by 20, the bounds are 0, -20, 20, 20: the room ends on the baseline.
    tag.flags = {};
    tag.bounds = Rect{0.0f, -room.y, room.x, room.y}.scale(unit.x, unit.y);
    return Rect(placement.dst).move(0.0f, -room.y).scale(unit.x, unit.y);
}

xVec2 textureUnit(Scale scale, const xfont& font, const RwRaster& raster) {
    const xVec2 size = {NSCREENX(raster.width), NSCREENY(raster.height)};
    switch (scale) {
        case Scale::Screen:
            return {1.0f, 1.0f};
        case Scale::Size:
            return size;
        case Scale::FontWidth:
            // For a texture 0.2 by 0.1 in size and a font 0.04 wide, this gives 0.04 by 0.02.
            return {font.width, size.y * font.width / size.x};
        case Scale::FontHeight:
            return {size.x * font.height / size.y, font.height};
        case Scale::ScreenWidth:
            return {1.0f, size.y / size.x};
        case Scale::ScreenHeight:
            return {size.x / size.y, 1.0f};
        case Scale::Font:
            break;
    }
    return {font.width, font.height};
}

void renderTagTex(const jot& tag, const xtextbox& box, float x, float y) {
    auto picture = tag.kept<TexContext>();
    xfontBatch::set_raster(picture.raster);
    xfontBatch::add(picture.src, picture.dst.move(x, y), box.font.clip, box.font.color);
}

void setSolidDrawing(bool solid) {
    RwRenderStateSet(rwState::shadeMode, solid ? RwShadeMode::Gouraud : RwShadeMode::Flat);
    RwRenderStateSet(rwState::depthWrite, solid);
    RwRenderStateSet(rwState::depthTest, solid);
}

void renderTagModel(const jot& tag, const xtextbox& box, float x, float y) {
    auto picture = tag.kept<ModelContext>();
    // Brings the bounding sphere to a radius of about 0.5, so that models of different sizes fill
    // the same room: a radius of 2 gives 0.25025. Without a radius the factor is 1.001.
    const float scale = 1.001f * (picture.bound.r > 0.0f ? 0.5f / picture.bound.r : 1.0f);
    xMat4x3 frame;
    xMat3x3Euler(frame, picture.rot);
    frame.right *= scale;
    frame.up *= scale;
    frame.at *= scale;
    frame.pos = picture.bound.center;
    // Set at each drawing, because tags that name the same model share one cached instance.
    xModelSetFrame(picture.model, frame);
    xModelSetMaterialAlpha(picture.model, box.font.color.a);

    // The characters waiting in the batch have to be drawn before the render states change for the
    // model.
    xfontBatch::flush();
    setSolidDrawing(true);
    xModelRender2D(picture.model, picture.dst.move(x, y), {0.0f, 0.0f, 1.0f},
                   {0.0f, 0.0f, -0.001f});
    setSolidDrawing(false);
}

constexpr xtextbox::callback texCallback = {.render = renderTagTex};
constexpr xtextbox::callback modelCallback = {.render = renderTagModel};

}  // namespace

void parseTagTex(jot& tag, const xtextbox& working, const xtextbox&,
                 const xtextbox::split_tag& split) {
    const tag_entry_list entries = xtextbox::read_tag(split.tag);
    const bool shows = readPicture(entries, tex_args.raster, findRaster);
    // The arguments are stored even if there is nothing to show, so they hold for the next tag.
    readFloats(entries, "rot", tex_args.rot);
    readFloats(entries, "src", tex_args.src);
    readPlacement(entries, tex_args);
    if (shows) {
        const xVec2 unit = textureUnit(tex_args.scale, working.font, *tex_args.raster);
        tag.keep(
            TexContext{tex_args.raster, tex_args.rot, tex_args.src, stand(tag, tex_args, unit)});
        tag.cb = &texCallback;
    }
}

void parseTagModel(jot& tag, const xtextbox& working, const xtextbox&,
                   const xtextbox::split_tag& split) {
    const tag_entry_list entries = xtextbox::read_tag(split.tag);
    const bool shows = readPicture(entries, model_args.model,
                                   [](substr name) { return load_model(xStrHash(name)); });
    readFloats(entries, "rot", model_args.rot);
    readPlacement(entries, model_args);
    if (shows) {
        // Of the scales only Screen makes a difference here; with the others, the unit is the
        // font's.
        const xVec2 unit = model_args.scale == Scale::Screen
                               ? xVec2{1.0f, 1.0f}
                               : xVec2{working.font.width, working.font.height};
        // Converted in the copy, so `model_args` stays in degrees for a later tag that gives no
        // `rot`.
        tag.keep(ModelContext{model_args.model, model_args.rot * degreesToRadians(1.0f),
                              stand(tag, model_args, unit),
                              xModelGetLocalSBound(model_args.model)});
        tag.cb = &modelCallback;
    }
}

void resetTagTex(jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&) {
    // Forgets the picture as well, so a plain "{tex}" after it shows nothing.
    tex_args = {};
}

void resetTagModel(jot&, const xtextbox&, const xtextbox&, const xtextbox::split_tag&) {
    model_args = {};
}

// calc() calls this before it adds any text, so that no arguments carry over from an earlier
// layout.
void resetPictureArgs() {
    tex_args = {};
    model_args = {};
}

void clearModelCache() {
    // Model tags already laid out point into this cache, so their layout has to be cleared along
    // with it.
    modelCache = {};
}
