#pragma once
// What the app tests on the demonstration database share: the program's start-up in a private
// install folder, a fresh demonstration database as the default connection, the messages shown
// (each message box's text, any other dialog's title) and a login that opens the main window
// with the user's rights as the demonstration gives them.

#include "../data/tst_TAbsHelpers.h"

#include "access/TPN_Mensagem.h"
#include "app/TInicializarFramework.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDbSchema.h"
#include "shell/TOtr_MainController.h"
#include "shell/TfMain.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class TDemonstracaoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FRaiz = new QTemporaryDir();
        qputenv("CALDRIX_ROOT", FRaiz->path().toUtf8());
        InicializarFramework();
    }
    static void TearDownTestSuite()
    {
        delete FRaiz;
        FRaiz = nullptr;
    }
    void SetUp() override
    {
        const QString caminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(caminho);
        FObservador->Executar(QStringLiteral("delete from SYS_USUARIO"));
        FObservador->Executar(QStringLiteral("set generator GEN_SYS_USUARIO to 10"));
        {
            auto anexo = TestSupport::TestDatabase::Connect(caminho);
            TDbSchema::ApplyFolder(
                *anexo, QDir(TestSupport::TestDatabase::SchemaDir()).filePath(QStringLiteral("demo")));
        }
        ASSERT_TRUE(TestSupport::ConectarTeste(*TBaseDadosPadrao::BD(), caminho));
        FUsuarioAnterior = TDadosGerais::getInstance().UsuarioAtual().ID;
        TDadosGerais::getInstance().SetEmpresaID(1);
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const auto *texto = pDialogo.findChild<QLabel *>(QStringLiteral("Lbl_Mensagem"));
            Mensagens << (texto ? texto->text() : pDialogo.windowTitle());
        });
    }
    void TearDown() override
    {
        FMain.reset();
        TPN_Mensagem::InstalarExibicao({});
        TDadosGerais::getInstance().UsuarioAtual().ID = FUsuarioAnterior;
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // Logs pNome in with his rights and opens the main window; his id.
    int Entrar(const QString &pNome, TUsuarioTipo pTipo)
    {
        FMain.reset();
        const int id
            = Valor(QStringLiteral("select ID from SYS_USUARIO where NOME = '%1'").arg(pNome)).AsInteger();
        TUsuarioVO &logado = TDadosGerais::getInstance().UsuarioAtual();
        logado.ID = logado.OldID = id;
        logado.Nome = pNome;
        logado.Tipo = pTipo;
        TSysCfgGlobals::INICIALIZAR();
        GSysCfgLoader().Load(GSysCfg());
        TSysCfgUsuarios &usuario = GSysCfg().Usuario(id);
        usuario.PermissaoLista.clear();
        GSysCfgLoader().LoadUsuario(&usuario, id);
        usuario.UsuarioTipo = pTipo;
        TOtr_MainController::INICIALIZAR();
        FMain = std::make_unique<TfMain>();
        FMain->show();
        TOtr_MainController::getInstance()->InicializaAfterShow();
        Mensagens.clear();
        return id;
    }

    Variant Valor(const QString &pSql) { return FObservador->Valor(pSql); }

    std::unique_ptr<TestSupport::TObservador> FObservador;
    std::unique_ptr<TfMain> FMain;
    int FUsuarioAnterior = 0;
    QStringList Mensagens;
    static inline QTemporaryDir *FRaiz = nullptr;
};
