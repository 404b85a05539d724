#pragma once

#include "engine/EditBox.h"
#include "engine/Layout.h"
#include "engine/LayoutBinder.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/ModalDialogView.h"
#include "ui/Screen.h"

namespace zelt {

/// The form of the account service: log in with an account and password, which the service checks before the
/// client connects, or register a new account.
class userLoginUIView : public BaseView, public EditBoxDelegate, public ModalDialogDelegate {
public:
    static constexpr int PASSWORD_MIN = 6;
    static constexpr int PASSWORD_MAX = 20;
    static constexpr float LOGIN_PAUSE = 5.0f;
    static constexpr float REGISTER_PAUSE = 3.0f;

    void bind(LayoutBinder& layout);
    void onLayoutLoaded();
    void onDataUpdate(bool refresh) override;

    void registerResult(bool ok);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonReturn(Node* sender);
    void onButtonLogin(Node* sender);
    void onButtonRememberPwd(Node* sender);
    void onButtonAutoLogin(Node* sender);
    void onButtonRegister(Node* sender);
    void onButtonReg(Node* sender);
    /// The text id of the first check the form's input fails, or 0 when it passes.
    int validate() const;
    bool checkValite() const;
    void loadLoginNode();
    void loadRegisterNode();
    void EnableEnter(float dt);
    void EnableRegister(float dt);

    bool registerMode() const { return m_registerMode; }
    EditBox* loginAccount() const { return m_loginAccount.get(); }
    EditBox* loginPassword() const { return m_loginPassword.get(); }
    EditBox* registerAccount() const { return m_registerAccount.get(); }
    EditBox* registerPassword() const { return m_registerPassword.get(); }
    EditBox* registerConfirmation() const { return m_registerConfirmation.get(); }
    MenuItem* enterButton() const { return m_enter.get(); }
    MenuItem* registerButton() const { return m_register.get(); }

private:
    std::shared_ptr<EditBox> makeBox(Size size, Vec2 at, bool password);
    void showTicks();
    void fitToPanel();

    std::shared_ptr<Sprite> mCheckPwd;
    std::shared_ptr<Sprite> mCheckAuto;
    std::shared_ptr<Sprite> mBackNode;
    std::shared_ptr<Node> mLoginNode;
    std::shared_ptr<Node> mRegisterNode;
    std::shared_ptr<MenuItem> m_register;
    std::shared_ptr<MenuItem> m_enter;
    std::shared_ptr<EditBox> m_loginAccount;
    std::shared_ptr<EditBox> m_loginPassword;
    std::shared_ptr<EditBox> m_registerAccount;
    std::shared_ptr<EditBox> m_registerPassword;
    std::shared_ptr<EditBox> m_registerConfirmation;
    bool m_registerMode = false;
};

using userLoginUIViewLoader = ViewLoader<userLoginUIView>;

/// Shown, refreshed and closed by the account events; connects after a registration succeeds.
class userLoginUI : public Screen<userLoginUIView> {
public:
    static const ScreenDescription description;
    userLoginUI() : Screen(description) {}

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;

protected:
    std::shared_ptr<BaseView> build() override;
};

ScreenFactory accountScreen();

} // namespace zelt
