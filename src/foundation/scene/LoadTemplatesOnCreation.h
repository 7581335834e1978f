#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

// Makes one instance of each of its templates when it is created: first the templates it
// holds, then those loaded from the packaged resources by path, in list order. With _asParent
// the instances become its children, keeping their local placement; otherwise they are roots.
// A path that loads no template is logged and skipped.
class LoadTemplatesOnCreation : public Engine::Behaviour {
public:
    bool _asParent = false;
    std::vector<Engine::TemplateRef> Templates;
    std::vector<std::string> TemplatesInRes;

protected:
    void Awake() override;
};
