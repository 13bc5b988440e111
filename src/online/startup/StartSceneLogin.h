#pragma once

#include "engine/scene/Component.h"
#include "online/save/PlayFabDataSync.h"

/// Logs the player in at the start of a run and settles the cloud save, retrying for as long as either fails.
/// Its object is kept across scene loads, and later logins download through it.
class StartSceneLogin : public engine::Component {
public:
    /// Seconds from a failure to its retry.
    static constexpr float RetryDelay = 2;
    /// How many failures of a run keep the player waiting.
    static constexpr int Retries = 3;
    static constexpr bool KeepRetryingOnRetriesDepleted = true;

    static inline engine::Static<engine::Ref<StartSceneLogin>> instance;

    /// Raised when a download has ended, after the merge dialog if one was needed, and at every failure past `Retries`.
    engine::Event<> LoginComplete;
    /// Raised at every failure.
    engine::Event<> OnError;
    /// Whether `LoginComplete` has been raised in this run.
    bool IsLoggedIn = false;
    bool DoOnAwake = false;
    /// These two count only inside the development editor.
    bool EDITOR_SkipFacebook = false;
    bool EDITOR_ForceMerge = false;

    /// By Facebook if it is remembered (once a run), else by Apple if that is, else by the device id.
    void Login();
    void DoLogin() { Login(); }
    /// For a later login that failed: if it gave up the session on its way to another account, logs in again.
    static void RestoreSession();
    void DownloadSavedPrefs(bool forceMerge);
    /// Downloads, and calls `onFinished` at the next `LoginComplete`.
    static void StaticDownloadSavedPrefs(bool forceMerge, engine::Callback<> onFinished);

    void OnLoginSuccess(const platform::LoginResult& result);
    void OnLoginFailure(const platform::BackendError& error);
    void OnFacebookLinkedWithPlayfab();
    void OnAppleLinkedWithPlayfab();

    void OnDownloadSuccess();
    void OnNoDataDownloaded();
    void OnDownloadConflict(const ZDPlayfab::CloudAnswer& cloud);
    void OnDownloadFailure(const platform::BackendError& error);
    /// Closes every successful download; the name is historical.
    void TryInitialFacebookLogin();

private:
    void OnCreate() override;
    void MigrateTo1_4();
    void MigrateTo1_5();
    void Retry(engine::Callback<> again);
    void Complete();

    int curRetries_ = 0;
    /// Set by an Apple link, despite its name.
    bool didLinkFacebook_ = false;
    bool didFacebookLoginTry_ = false;
    float usualTimeoutSeconds_ = 0;
    engine::RoutineHandle retry_;
    engine::Owner untilDownload_;
};
