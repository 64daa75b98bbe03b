#pragma once

#include <string>
#include <string_view>

/// What an attendant learns about the place in the template that the walk has reached.
namespace tarvik::print2 {

/// The definition of a part of the template.
class XDBase {
public:
    explicit XDBase(std::string_view name) : name_(name) {}

    /// Empty where the template gives none.
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// A part of the template: a form, a block, a field.
class FormatTemplateAbstract {
public:
    explicit FormatTemplateAbstract(std::string_view name) : definition_(name) {}

    const XDBase& getDefinition() const { return definition_; }

private:
    XDBase definition_;
};

/// One use of a part, which must outlive it.
class FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(const FormatTemplateAbstract& part) : template_(part) {}

    const FormatTemplateAbstract& getTemplate() const { return template_; }

private:
    const FormatTemplateAbstract& template_;
};

class FormatTemplateInstanceGroupAbstract : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

class FormatTemplateInstanceField : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

}  // namespace tarvik::print2
