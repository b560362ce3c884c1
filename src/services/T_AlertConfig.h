#pragma once
// The handlers of the alert types: what a click on an alert of a type does with its JSON
// payload. Each registers with the alert service as it is made (one per type); the program
// block makes the thirteen of this program once, in its order, and keeps them to the end.

#include "services/TOtr_GlobalAlert.h"
#include "widgets/TPNForm.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <vector>

class TAbsDataBase;
class TAbsTransaction;

class T_AlertConfig {
public:
    T_AlertConfig(TAlertTipo pTipo, TOnClickEvent pEvent);
    virtual ~T_AlertConfig();
    T_AlertConfig(const T_AlertConfig &) = delete;
    T_AlertConfig &operator=(const T_AlertConfig &) = delete;

    TAlertTipo Tipo() const { return FTipo; }
    const TOnClickEvent &Event() const { return FEvent; }

    // The thirteen handlers of this program, in the program block's order.
    static std::vector<std::unique_ptr<T_AlertConfig>> CriarTodos();

    // ---- the steps the click actions share ----
    // The payload as a JSON object; a text that is not one fails with the reader's error.
    static QJsonObject Ler(const QString &pMetaData);
    // An integer member, 0 when missing; a number given as text is read too.
    static int Inteiro(const QJsonObject &pObjeto, const QString &pChave);
    static QString Texto(const QJsonObject &pObjeto, const QString &pChave);
    // Opens the screen through the main window; false when the window cannot open screens.
    static bool Abrir(const QString &pFormClass);
    // Every open screen of that class that answers the operation.
    template <class TInterface>
    static void ParaCada(const QString &pFormClass, const std::function<void(TInterface &)> &pChamar);
    // The integer in column pCampo of the row pId of pTabela (cached lookup); a missing row
    // fails as a conversion.
    static int Buscar(const QString &pTabela, const QString &pCampo, int pId);
    // A notice's link opens in the desktop's browser only as an http or https address ("www."
    // gains "http://"); anything else is refused with a validation message.
    static void AbrirLink(const QString &pEndereco);

protected:
    TAbsDataBase *FDB = nullptr;
    std::unique_ptr<TAbsTransaction> FTrans;

private:
    TAlertTipo FTipo;
    TOnClickEvent FEvent;
};

// No handler of this program derives from it; the service asks every registered one to
// check itself at the end of start-up.
class T_AlertConfigObrigatorio : public T_AlertConfig {
public:
    using T_AlertConfig::T_AlertConfig;
    virtual void verificar() = 0;
};

template <class TInterface>
void T_AlertConfig::ParaCada(const QString &pFormClass, const std::function<void(TInterface &)> &pChamar)
{
    for (TPNForm *tela : TPNForm::Forms())
        if (QString::fromLatin1(tela->metaObject()->className()) == pFormClass)
            if (auto *alvo = dynamic_cast<TInterface *>(tela))
                pChamar(*alvo);
}
