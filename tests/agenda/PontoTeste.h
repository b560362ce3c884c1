#pragma once
// The ground of the time-clock record tests: the party ground (a fresh embedded database with
// a user, the own company 1 and the parameter row) with the questions answered by the button
// the test chose (yes unless Aceitar is false) and every dialog's text recorded.

#include "../customers/CadastroTeste.h"

#include "core/TExceptions.h"
#include "widgets/TPNForm.h"

#include <QAbstractButton>
#include <QLabel>

#include <functional>

namespace TestPonto {

class TBasePonto : public TestCadastro::TBaseCadastro {
protected:
    void SetUp() override
    {
        TBaseCadastro::SetUp();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Responder(pDialogo); });
    }

    void Responder(TPNForm &pDialogo)
    {
        QStringList textos;
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            if (!rotulo->text().trimmed().isEmpty())
                textos << rotulo->text();
        Perguntas << textos.join(QLatin1Char(' '));
        // The classic box answers with Sim / Não, the dashboard's with Confirmar / Cancelar.
        static const QStringList sim { QStringLiteral("Btn_Sim"), QStringLiteral("Btn_Fechar") };
        static const QStringList nao { QStringLiteral("Btn_Nao"), QStringLiteral("Btn_Cancelar") };
        for (const QString &nome : Aceitar ? sim : nao)
            if (auto *botao = pDialogo.findChild<QAbstractButton *>(nome)) {
                botao->click();
                return;
            }
    }

    // "" when pPasso ran through, else the message of the validation that stopped it, or
    // "abort" for a silent one.
    static QString Falha(const std::function<void()> &pPasso)
    {
        try {
            pPasso();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        } catch (const EAbort &) {
            return QStringLiteral("abort");
        }
        return QString();
    }

    bool Aceitar = true;
    QStringList Perguntas;
};

} // namespace TestPonto
