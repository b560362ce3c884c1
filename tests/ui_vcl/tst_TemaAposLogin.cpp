// What a login leaves for the next start: the theme file it writes chooses the layout and
// colours the toolkit starts with, and the theme row's picture becomes the main window's
// background.

#include "AmbienteToolkit.h"
#include "access/CoresSistemaPadrao.h"
#include "access/TOtr_Usuario.h"
#include "access/T_Login.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "core/T_ConfiguracaoIni.h"
#include "data/TBaseDadosPadrao.h"
#include "data/tst_TAbsHelpers.h"
#include "widgets/TPNMainForm.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>

#include <gtest/gtest.h>

namespace {

class TemaAposLoginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        TSysCfgGlobals::INICIALIZAR();
        // The login loads the user's support profile as well as the general configuration.
        TSysCfgNorviaGlobals::INICIALIZAR();
    }
    void SetUp() override
    {
        FPath = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TestSupport::TObservador>(FPath);
        TCfcDatabase base;
        base.Path = FPath;
        ConfiguracoesBase = { base };
        QFile::remove(PastaBase + QStringLiteral("Tema.ini"));
    }
    void TearDown() override
    {
        TBaseDadosPadrao::BD()->Desconectar(true);
        CoresSistema() = TCoresSistema();
    }

    // A user with the theme row pTipo/pTema (and a picture literal) logs in.
    bool EntrarComTema(int pId, int pTipo, int pTema, const QString &pImagemHex = QStringLiteral("null"))
    {
        const QByteArray salt("a1b2c3d4e");
        FObservador->Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, "
                           "NEW_SALT, NEW_SENHA) values (%1, 'U%1', 0, 0, 1, '%2', '%3')")
                .arg(pId)
                .arg(QString::fromLatin1(salt), QString::fromLatin1(TOtr_Usuario::HashSenha("SENHA", salt))));
        FObservador->Executar(QStringLiteral(
            "insert into SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, IMAGEM_FUNDO) values (%1, %1, %2, %3, %4)")
                                  .arg(pId)
                                  .arg(pTipo)
                                  .arg(pTema)
                                  .arg(pImagemHex));
        TUsuarioVO &usuario = TDadosGerais::getInstance().UsuarioAtual();
        usuario = TUsuarioVO();
        usuario.Nome = QStringLiteral("U%1").arg(pId);
        usuario.Senha = QStringLiteral("SENHA");
        return T_Login::Login(TLoginTipoPass::TpPass_User, TLoginTipo::LgnTabela, QString(), QString(), 0);
    }

    QString FPath;
    std::unique_ptr<TestSupport::TObservador> FObservador;
};

TEST_F(TemaAposLoginTest, ThemeChosenAtLoginIsTheLayoutOfTheNextStart)
{
    const struct {
        int Tipo;
        int Tema;
        TSysTheme Layout;
        int Preset;
    } casos[] = {
        { 3, 15, TSysTheme::TSysTheme_Dashboard2, 15 },
        { 3, 4, TSysTheme::TSysTheme_Dashboard2, 13 },
        { 0, 3, TSysTheme::TSysTheme_Padrao, 3 },
    };
    int id = 10;
    for (const auto &caso : casos) {
        SCOPED_TRACE(QStringLiteral("TIPO %1 TEMA %2").arg(caso.Tipo).arg(caso.Tema).toStdString());
        ASSERT_TRUE(EntrarComTema(++id, caso.Tipo, caso.Tema));
        CoresSistema() = TCoresSistema(); // the next process starts without colours
        TPN_Interface::INICIALIZAR();
        EXPECT_EQ(CoresSistema().Tipo, caso.Layout);
        EXPECT_EQ(CoresSistema().CorTitulo, CoresSistemaPadrao()[caso.Preset].CorTitulo);
        EXPECT_EQ(CoresSistema().CorFundo, CoresSistemaPadrao()[caso.Preset].CorFundo);
    }
}

TEST_F(TemaAposLoginTest, PictureOfTheThemeRowIsTheMainWindowBackground)
{
    QImage imagem(64, 48, QImage::Format_RGB32);
    imagem.fill(QColor(20, 120, 160));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(imagem.save(&buffer, "JPG"));
    ASSERT_TRUE(EntrarComTema(20, 0, 0, QStringLiteral("x'%1'").arg(QString::fromLatin1(jpeg.toHex()))));

    TPNMainForm principal;
    principal.resize(320, 240);
    TPN_Interface::SetarInterfaceIndividual(&principal, CoresSistema());
    const QBrush fundo = principal.MDIClient()->background();
    EXPECT_EQ(fundo.style(), Qt::TexturePattern);
    EXPECT_EQ(fundo.texture().size(), QSize(64, 48));
    principal.grab().save(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("FundoAposLogin.png")));
}

} // namespace
