#pragma once
// A real embedded database connected as the main thread's default connection, with the
// configuration tree loading users' permissions from it, and a recorder of the dialogs.

#include "access/TOtr_Usuario.h"
#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "access/TfLoginSecundarioBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace TestSupport {

class TPermissaoBaseTest : public ::testing::Test {
protected:
    using TResponderLogin = std::function<void(TfLoginSecundarioBase &pForm)>;

    static void SetUpTestSuite()
    {
        static QTemporaryDir raiz;
        qputenv("CALDRIX_ROOT", raiz.path().toUtf8());
        TConstanteInitialization::INICIALIZAR();
        QDir().mkpath(PastaBase);
        TDadosGerais::INICIALIZAR();
    }
    void SetUp() override
    {
        FPath = TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FPath);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FPath));
        TSysCfgGlobals::INICIALIZAR();
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) { Registrar(pDialogo); });
    }
    void TearDown() override
    {
        TPN_Mensagem::InstalarExibicao({});
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    void Executar(const QString &pSql) { FObservador->Executar(pSql); }
    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    // Loads the users' permissions as the login does, after the rows are in place.
    void CarregarConfiguracao() { GSysCfgLoader().Load(GSysCfg()); }

    void InserirUsuario(
        int pId, const QString &pNome, int pTipo, int pStatus = 0, const QString &pSenha = QString())
    {
        const QString salt = QStringLiteral("a1b2c3d4e");
        const QString hash = pSenha.isEmpty()
            ? QString()
            : Rtl::FromAnsi(TOtr_Usuario::HashSenha(Rtl::ToAnsi(pSenha), Rtl::ToAnsi(salt)));
        Executar(
            QStringLiteral(
                "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_SALT, NEW_SENHA) "
                "values (%1, '%2', %3, %4, 1, %5, %6)")
                .arg(pId)
                .arg(pNome)
                .arg(pTipo)
                .arg(pStatus)
                .arg(hash.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + salt + QLatin1Char('\''),
                    hash.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + hash + QLatin1Char('\'')));
    }
    void InserirModulo(int pId, const QString &pModulo)
    {
        Executar(
            QStringLiteral("insert into SYS_MODULO (ID, MODULO) values (%1, '%2')").arg(pId).arg(pModulo));
    }
    // Each value as SQL text ("null" for none).
    void InserirPermissao(int pUsuario, int pModulo, const QStringList &pValores)
    {
        static int id = 0;
        Executar(QStringLiteral(
            "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (%1, %2, %3, %4)")
                     .arg(++id)
                     .arg(pUsuario)
                     .arg(pModulo)
                     .arg(pValores.join(QStringLiteral(", "))));
    }

    // What a notice or message box said, one entry per dialog; secondary logins are answered
    // by FResponderLogin (cancelled when none is set).
    void Registrar(TPNForm &pDialogo)
    {
        if (auto *login = qobject_cast<TfLoginSecundarioBase *>(&pDialogo)) {
            ++FLogins;
            if (FResponderLogin)
                FResponderLogin(*login);
            if (login->ModalResult() == mrNone)
                login->Cancelar();
            return;
        }
        QStringList textos;
        if (const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo))
            textos << excecao->Texto() << excecao->Mensagem();
        for (const QLabel *rotulo : pDialogo.findChildren<QLabel *>())
            if (!rotulo->text().trimmed().isEmpty())
                textos << rotulo->text();
        FMensagens << textos.join(QLatin1Char(' '));
    }
    bool Mostrou(const QString &pTexto) const
    {
        return std::any_of(FMensagens.cbegin(), FMensagens.cend(),
            [&](const QString &pMensagem) { return pMensagem.contains(pTexto); });
    }
    static TResponderLogin Digitar(const QString &pNome, const QString &pSenha)
    {
        return [pNome, pSenha](TfLoginSecundarioBase &pForm) {
            if (pForm.ModoCodigo())
                pForm.AlternarModo();
            pForm.Ed_Nome->setText(pNome);
            pForm.Ed_Senha->setText(pSenha);
            pForm.Confirmar();
        };
    }

    QString FPath;
    std::unique_ptr<TObservador> FObservador;
    QStringList FMensagens;
    int FLogins = 0;
    TResponderLogin FResponderLogin;
};

} // namespace TestSupport
