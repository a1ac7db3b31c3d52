/*
 * Images are greyed by putting one shared material on them, and ungreyed by giving them the
 * material the caller passes. Whether an image is grey is not stored but read from its shader.
 */
#include "ui/widgets/QuibGrey.h"

#include "engine/assets/Resources.h"
#include "engine/toolkit/Image.h"

namespace barricade::QuibGrey {
namespace {

struct GreyMaterial {
  GreyMaterial() {
    // Without the shader the material stays null, and `IsGrey` is then false for every image.
    if (const ShaderPtr shader = Resources::Load<Shader>("UI/Default-Grey")) {
      material = std::make_shared<Material>(shader);
    } else {
      Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
    }
  }

  MaterialPtr material;
};

}  // namespace

const MaterialPtr& UI_Default_Grey_Mat() { return Global<GreyMaterial>().material; }

void SetGreyMaterial(Graphic& image, bool grey, MaterialPtr originMaterial) {
  image.material = grey ? UI_Default_Grey_Mat() : originMaterial;
}

void SetChildrenGrey(SceneObject& obj, bool grey) {
  // Passes no original material, so ungreying gives each image that parameter's default, not what
  // it had before.
  for (const Ref<Image>& image : obj.GetAllInChildren<Image>()) SetGreyMaterial(*image, grey);
}

void SetBtnDisableGrey(Control& btn, bool enable) {
  btn.SetInteractable(enable);
  SetChildrenGrey(btn.Object(), !enable);
}

// By its shader, so that an image which a template made grey counts too.
bool IsGrey(const Graphic& image) {
  return image.material && UI_Default_Grey_Mat() && image.material->shader == UI_Default_Grey_Mat()->shader;
}

}  // namespace barricade::QuibGrey
