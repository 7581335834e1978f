/*
 * Encrypts with AESUtil's default key material and adds the Base64 text to the form, returning
 * false with the form unchanged if encryption fails.
 */
#include "foundation/security/WWWFormAESExtention.h"

#include "foundation/security/AESUtil.h"

bool WWWFormAESExtention::AddFieldAES(WWWForm& form, std::string_view field,
                                      std::string_view value) {
    auto cipher = AESUtil::DefaultEncrypt(value);
    if (!cipher) return false;
    form.AddField(field, *cipher);
    return true;
}

bool WWWFormAESExtention::AddFieldAESAll(WWWForm& form, std::string_view field,
                                         std::string_view value) {
    auto name = AESUtil::DefaultEncrypt(field);
    auto cipher = AESUtil::DefaultEncrypt(value);
    // Both must succeed before the form is touched, so no half-encrypted field is added.
    if (!name || !cipher) return false;
    form.AddField(*name, *cipher);
    return true;
}
