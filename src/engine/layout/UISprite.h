#pragma once

#include "engine/layout/UIHolder.h"

namespace vx {

/// A view that also shows all that its layout's first frame holds besides its parts.
class UISprite : public UIHolder {
public:
    using UIHolder::UIHolder;

protected:
    void setupView() override;

    /// What the layout shows in its first frame, without the children of these names.
    Children generateChildren(const QStringList& leftOut);
    /// The children of the layout's current frame, without those of these names.
    Children convertCurrentFrame(const QStringList& leftOut);

    virtual std::shared_ptr<UISprite> makeNested(const UISettings& settings) const { return make<UISprite>(settings); }

private:
    std::shared_ptr<DisplayObject> convertChild(const LayoutPtr& node) const;
};

/// A sprite with frames, of which it shows one at a time. Frames count from 0. Its parts show in every frame.
class UISpriteClip : public UISprite {
public:
    using UISprite::UISprite;

    int currentFrame() const { return shownFrame; }
    int totalFrames() const { return int(frames.size()); }
    bool hasFrameIndex(int frame) const { return frame >= 0 && frame < totalFrames(); }

    /// Throws for a frame that the clip lacks, so check one that came from outside.
    virtual void jumpToFrame(int frame);
    void stop() { jumpToFrame(0); }

protected:
    void setupView() override;
    void generateFrames(const QStringList& leftOut);
    void addEmptyFrame() { frames.emplace_back(); }

    std::shared_ptr<UISprite> makeNested(const UISettings& settings) const override {
        return make<UISpriteClip>(settings);
    }

private:
    std::vector<Children> frames;
    int shownFrame = -1;
};

} // namespace vx
