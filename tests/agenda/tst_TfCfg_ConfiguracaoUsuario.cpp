// The personal settings dialog against a real database: the theme arrows, what the confirm
// button saves and in which order it stops, the alert page, the e-mail account and its
// connection test against an SMTP server started here, the work schedule, the photo, and a
// picture of every page.

#include "../shell/tst_TelaConfiguracao.h"

#include "access/CoresSistemaPadrao.h"
#include "access/TCad_CoresSistemaUsuario.h"
#include "agenda/TCad_Funcionario.h"
#include "agenda/TCad_REPHorario.h"
#include "agenda/TfCfg_ConfiguracaoUsuario.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TAvatarUsuario.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"
#include "integrations/TCad_Email.h"
#include "integrations/T_EMail.h"
#include "widgets/TPNControles.h"
#include "services/TOtr_GlobalAlert.h"
#include "shell/TFrm_PreVisualizarTema.h"
#include "support/TestSmtpServer.h"
#include "ui_vcl/dialogs/TDialogoArquivo.h"

#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TelaConfiguracaoUsuario : public TestSupport::TTelaConfiguracao {
protected:
    void SetUp() override
    {
        TTelaConfiguracao::SetUp();
        // Each test has a database of its own, so the alert registration is found anew, with
        // the company scope of the configuration.
        TSysCfgGlobals::INICIALIZAR();
        // Ana may open the screens of every alert type, so all their topics are open.
        for (const TAlertTipoInfo &info : AlertTipoInfo())
            if (!info.Classe.isEmpty())
                GSysCfg().Usuario(1).PermissaoLista.insert(
                    info.Classe.toUpper(), { TSysPermicao::SysPerc_Sim });
        TOtr_GlobalAlert::INICIALIZAR();
        const QDate hoje = QDate::currentDate();
        const QDate outroMes = hoje.addMonths(-2);
        for (const QString &sql :
            {
                // The employee's party is checked on every save; its rules read the parameters.
                u"insert into PARAMETROS (ID) values (1)"_s,
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO) values (1, 'ANALISTA DE SUPORTE')"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO, DATA_ADMISSAO, PIS, "
                u"FK_REPN_HORARIO) "
                "values (1, 1, 1, '2020-03-02', '0203.93456.78/6', 1)"_s,
                u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE, CELULAR, "
                "CELULAR_OPERADORA) values (1, 1, 0, 'SP', 'CAMPINAS', '19999990000', 1)"_s,
                u"insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS, TIPO_HORARIO) values (1, 10, 'TURNOS', 0, 1)"_s,
                u"insert into REPN_HORARIO_GRADE (ID, FK_HORARIO, DIA, TIPO, ENTRADA1, SAIDA1) values "
                "(1, 1, '%1', 0, '1899-12-30 08:00', '1899-12-30 12:00')"_s.arg(hoje.toString(Qt::ISODate)),
                u"insert into REPN_HORARIO_GRADE (ID, FK_HORARIO, DIA, TIPO) values (2, 1, '%1', 1)"_s.arg(
                    outroMes.toString(Qt::ISODate)),
                u"set generator GEN_CADASTRO_ENDERECO to 10"_s,
                u"set generator GEN_EMAIL to 10"_s,
            })
            Executar(sql);
    }

    void TearDown() override
    {
        FTela.reset();
        TDialogoArquivo::InstalarAbertura({});
        TTelaConfiguracao::TearDown();
    }

    void Abrir()
    {
        FTela = std::make_unique<TfCfg_ConfiguracaoUsuario>();
        FTela->show();
        QCoreApplication::processEvents();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        return qobject_cast<T *>(FTela->FindComponent(QString::fromLatin1(pNome)));
    }

    int Tema() const { return FTela->Cores()->Campo(u"TEMA"_s)->AsInteger(); }
    int Tipo() const { return FTela->Cores()->Campo(u"TIPO"_s)->AsInteger(); }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<QLineEdit>(pEdit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }

    void GravarConta(quint16 pPorta, const QString &pSenha)
    {
        Executar(
            u"insert into EMAIL (ID, FK_SYS_USUARIO, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, "
            "TIPO_AUTENTICACAO, COM_AUTENTICACAO, PRIORIDADE, FORMATO) values (3, 1, 'ANA', 'ana@casa.com', "
            "'127.0.0.1', %1, 'ana', '%2', 1, 'S', 2, 0)"_s.arg(pPorta)
                .arg(T_EMail::CifrarSenha(pSenha)));
    }

    std::unique_ptr<TfCfg_ConfiguracaoUsuario> FTela;
};

quint16 PortaFechada()
{
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

TEST_F(TelaConfiguracaoUsuario, StoredThemesThatAreNotDashboardThemesShowOceanBlue)
{
    const struct {
        const char *Linha;
        int Tipo;
    } casos[] = { { "0, 0", 0 }, { "null, 3", 3 }, { "-1, 0", 0 }, { "5, 0", 0 }, { "40, 3", 3 } };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Linha);
        Executar(u"delete from SYS_CORES"_s);
        Executar(u"insert into SYS_CORES (ID, FK_USUARIO, TEMA, TIPO) values (1, 1, "_s
            + QString::fromLatin1(caso.Linha) + u')');
        Abrir();
        EXPECT_EQ(Tema(), 13);
        EXPECT_EQ(Tipo(), caso.Tipo);
        EXPECT_EQ(Controle<TPNLabel>("Lbl_NomeTema")->text(), CoresSistemaPadrao()[13].Descricao);
        FTela->Btn_CancelarClick();
        FTela.reset();
    }
}

TEST_F(TelaConfiguracaoUsuario, ThemeArrowsCycleThroughTheDashboardThemesAndTheClassicOne)
{
    Executar(u"insert into SYS_CORES (ID, FK_USUARIO, TEMA, TIPO) values (1, 1, 25, 3)"_s);
    Abrir();
    EXPECT_EQ(Tema(), 25);
    FTela->Btn_AvancarTemaClick();
    EXPECT_EQ(Tema(), 0);
    EXPECT_EQ(Tipo(), 0);
    EXPECT_FALSE(Controle<TPNImage>("Img_Classico")->isHidden());
    EXPECT_TRUE(Controle<TPNPanel>("Pnl_PreVisualizacao")->isHidden());
    FTela->Btn_AvancarTemaClick();
    EXPECT_EQ(Tema(), 13);
    EXPECT_EQ(Tipo(), 3);
    EXPECT_FALSE(Controle<TPNPanel>("Pnl_PreVisualizacao")->isHidden());
    EXPECT_EQ(FTela->PreVisualizacao()->Pnl_FundoTema->palette().color(QPalette::Window).rgb(),
        ColorToQColor(CoresSistemaPadrao()[13].CorFundo).rgb());
    FTela->Btn_AvancarTemaClick();
    EXPECT_EQ(Tema(), 14);
    FTela->Btn_VoltarTemaClick();
    FTela->Btn_VoltarTemaClick();
    EXPECT_EQ(Tema(), 0);
    FTela->Btn_VoltarTemaClick();
    EXPECT_EQ(Tema(), 25);
    EXPECT_EQ(Controle<TPNLabel>("Lbl_NomeTema")->text(), CoresSistemaPadrao()[25].Descricao);
}

TEST_F(TelaConfiguracaoUsuario, ConfirmSavesProfileThemeAndAlertsTogether)
{
    Abrir();
    Digitar("DBEd_Email", u"ana@norvia.com.br"_s);
    Digitar("DBEd_Celular", u"19988887777"_s);
    FTela->Btn_AvancarTemaClick(); // 13 -> 14
    FTela->ChecksAlertas().first()->setChecked(false);
    FTela->Btn_ConfirmarClick();
    EXPECT_EQ(FTela->ModalResult(), mrOk);
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select E_MAIL from CADASTRO where ID = 1"_s).AsString(), u"ana@norvia.com.br"_s);
    // The mobile is stored with its mask.
    EXPECT_EQ(Valor(u"select CELULAR from CADASTRO_ENDERECO where ID = 1"_s).AsString(), u"(19)98888-7777"_s);
    EXPECT_EQ(Valor(u"select TEMA from SYS_CORES where FK_USUARIO = 1"_s).AsInteger(), 14);
    EXPECT_EQ(Valor(u"select TIPO from SYS_CORES where FK_USUARIO = 1"_s).AsInteger(), 3);
    // A colour row made here holds the classic theme's colours.
    EXPECT_EQ(Valor(u"select COR_FUNDO from SYS_CORES"_s).AsInteger(), CoresSistemaPadrao()[0].CorFundo);
    EXPECT_EQ(Valor(u"select SILENCIADO from ALRT_REGISTRO_TOPICO where TIPO = 16"_s).AsString(), u"S"_s);
    EXPECT_EQ(Valor(u"select SILENCIADO from ALRT_REGISTRO_TOPICO where TIPO = 48"_s).AsString(), u"N"_s);
    EXPECT_TRUE(Mostrou(u"Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"_s));
    EXPECT_EQ(Valor(u"select count(*) from EMAIL"_s).AsInteger(), 0);
}

TEST_F(TelaConfiguracaoUsuario, DecliningToSilenceAllAlertsStopsAfterTheRecordsAreSaved)
{
    Abrir();
    Digitar("DBEd_Email", u"ana@norvia.com.br"_s);
    Controle<TPNCheckBox>("ChkBox_Active")->click();
    EXPECT_FALSE(Controle<TPNGroupBox>("ChkGrp_Alertas")->isEnabled());
    FResposta = u"Btn_Cancelar"_s;
    FTela->Btn_ConfirmarClick();
    EXPECT_TRUE(Mostrou(u"Deseja realmente desativar TODOS os alertas?"_s));
    EXPECT_TRUE(FTela->isVisible());
    EXPECT_NE(FTela->ModalResult(), mrOk);
    EXPECT_EQ(Valor(u"select E_MAIL from CADASTRO where ID = 1"_s).AsString(), u"ana@norvia.com.br"_s);
    EXPECT_EQ(Valor(u"select STATUS from ALRT_REGISTRO"_s).AsInteger(), 0);
    EXPECT_FALSE(Mostrou(u"deve ser reiniciado"_s));

    FResposta = u"Btn_Fechar"_s;
    FTela->Btn_ConfirmarClick();
    EXPECT_FALSE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select STATUS from ALRT_REGISTRO"_s).AsInteger(), 1);
    // Every type the page lists is silenced; the other product lines' topics are not this page's.
    EXPECT_EQ(Valor(u"select count(*) from ALRT_REGISTRO_TOPICO where SILENCIADO = 'N' "
                    "and TIPO in (16, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 36, 48)"_s)
                  .AsInteger(),
        0);
}

TEST_F(TelaConfiguracaoUsuario, EmployeeErrorsComeAsTheThreeLineNotice)
{
    Executar(u"update CADASTRO_FUNCIONARIO set DATA_ADMISSAO = null"_s);
    Abrir();
    EXPECT_EQ(Falha([this] { FTela->Btn_ConfirmarClick(); }),
        u"Existem divergências em seu cadastro!\rEntre em contato com seu administrador.\rErro: Informe a data de admissão!"_s);
    EXPECT_TRUE(FTela->isVisible());
    EXPECT_EQ(Valor(u"select count(*) from SYS_CORES"_s).AsInteger(), 0);
}

TEST_F(TelaConfiguracaoUsuario, AlertPageOffersThisProgramsTypesWithTheirState)
{
    Abrir();
    const QList<TPNCheckBox *> &checks = FTela->ChecksAlertas();
    ASSERT_EQ(checks.size(), 13);
    EXPECT_EQ(checks.first()->text(), u"Acompanhamento Pendente"_s);
    EXPECT_EQ(checks.first()->toolTip(), u"16"_s);
    EXPECT_EQ(checks.last()->toolTip(), u"48"_s);
    EXPECT_TRUE(checks.first()->isChecked());
    FTela->Btn_CancelarClick();
    FTela.reset();

    Executar(u"update ALRT_REGISTRO_TOPICO set SILENCIADO = 'S' where TIPO = 22"_s);
    Executar(u"update ALRT_REGISTRO set SOM_ATIVO = 'N'"_s);
    TOtr_GlobalAlert::INICIALIZAR(); // the next start reads the registration again
    Abrir();
    EXPECT_FALSE(Controle<TPNCheckBox>("ChkAlerta_22")->isChecked());
    EXPECT_TRUE(Controle<TPNCheckBox>("ChkAlerta_23")->isChecked());
    EXPECT_FALSE(Controle<TPNCheckBox>("ChkBox_Som")->isChecked());
}

TEST_F(TelaConfiguracaoUsuario, TypingIntoAnEmptyEmailPageCreatesTheAccountWithTheCipheredPassword)
{
    Abrir();
    EXPECT_EQ(Falha([this] { FTela->Btn_TestarClick(); }), u"Preencha os dados do email antes de testar."_s);
    Digitar("DBEd_EmailNome", u"ana"_s);
    Digitar("DBEd_EmailSenha", u"s3nh4"_s);
    EXPECT_EQ(Controle<QLineEdit>("DBEd_Porta")->text(), QString());
    EXPECT_EQ(Falha([this] { FTela->Btn_TestarClick(); }), u"Por favor, preencha a Porta."_s);
    FTela->Btn_ConfirmarClick();
    EXPECT_EQ(Valor(u"select NOME from EMAIL where FK_SYS_USUARIO = 1"_s).AsString(), u"ANA"_s);
    const QString gravada = Valor(u"select SENHA from EMAIL"_s).AsString();
    EXPECT_FALSE(gravada.contains(u"s3nh4"_s));
    EXPECT_EQ(T_EMail::DecifrarSenha(gravada), u"s3nh4"_s);
    EXPECT_EQ(Valor(u"select count(*) from EMAIL"_s).AsInteger(), 1);

    // Opened again, the account made a moment ago is found and edited, not made twice.
    Abrir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Controle<QLineEdit>("DBEd_EmailNome")->text() == u"ANA"_s; }));
    Digitar("DBEd_Assunto", u"Suporte"_s);
    FTela->Btn_ConfirmarClick();
    EXPECT_EQ(Valor(u"select count(*) from EMAIL"_s).AsInteger(), 1);
}

TEST_F(TelaConfiguracaoUsuario, ConnectionTestUsesTheAccountAsLastSaved)
{
    TestSupport::TestSmtpServer servidor(u"ana"_s, u"s3nh4"_s);
    GravarConta(servidor.Porta(), u"s3nh4"_s);
    Abrir();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Controle<QLineEdit>("DBEd_EmailSenha")->text() == u"s3nh4"_s; }));
    EXPECT_EQ(Controle<QLineEdit>("DBEd_EmailSenha")->echoMode(), QLineEdit::Password);
    Digitar("DBEd_Porta", QString::number(PortaFechada()));
    EXPECT_EQ(Falha([this] { FTela->Btn_TestarClick(); }), QString());
    EXPECT_TRUE(Mostrou(u"Conexão realizada com sucesso!"_s));
    FTela->Btn_CancelarClick();
    FTela.reset();

    Executar(u"update EMAIL set SENHA = '%1'"_s.arg(T_EMail::CifrarSenha(u"errada"_s)));
    Abrir();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Controle<QLineEdit>("DBEd_Porta")->text().isEmpty(); }));
    EXPECT_EQ(Falha([this] { FTela->Btn_TestarClick(); }), u"Login ou Senha Invalido!"_s);
}

TEST_F(TelaConfiguracaoUsuario, ShiftScheduleShowsTheShiftsOfTheChosenMonth)
{
    Abrir();
    auto *horarios = Controle<TPNPageControl>("PgCtrl_Horarios");
    EXPECT_TRUE(FTela->Paginas()->isTabVisible(2));
    // "Minhas Batidas" first and current, "Horários" hidden, "Turnos" shown.
    EXPECT_EQ(horarios->currentWidget(), Controle<QWidget>("TbSht_Batidas"));
    EXPECT_TRUE(horarios->isTabVisible(0));
    EXPECT_FALSE(horarios->isTabVisible(1));
    EXPECT_TRUE(horarios->isTabVisible(2));
    EXPECT_EQ(FTela->CadastroGrade()->DtSet()->RecordCount(), 1);
    EXPECT_EQ(FTela->CadastroGrade()->Campo(u"CARGA_HORARIA"_s)->DisplayText(), u"04:00"_s);
    EXPECT_EQ(FTela->CadastroGrade()->Campo(u"TIPO"_s)->DisplayText(), u"Dia Útil"_s);
    Controle<QLineEdit>("Ed_TurnoAno")->clear();
    Controle<TPNComboBox>("CmbBox_Mes")->setCurrentIndex(0);
    FTela->Btn_FiltrarTurnosClick();
    EXPECT_EQ(FTela->CadastroGrade()->DtSet()->RecordCount(), 2);
}

TEST_F(TelaConfiguracaoUsuario, WeeklyScheduleShowsItsLinesWithTheirWorkload)
{
    Executar(u"update REPN_HORARIO set TIPO_HORARIO = 0"_s);
    Executar(u"insert into REPN_HORARIO_DIAS (ID, FK_HORARIO, DIA_SEMANA, ENTRADA1, SAIDA1, ENTRADA2, "
             u"SAIDA2) values "
             "(1, 1, 2, '1899-12-30 08:00', '1899-12-30 12:00', '1899-12-30 13:00', '1899-12-30 18:00')"_s);
    Abrir();
    auto *horarios = Controle<TPNPageControl>("PgCtrl_Horarios");
    EXPECT_TRUE(horarios->isTabVisible(0));
    EXPECT_TRUE(horarios->isTabVisible(1));
    EXPECT_FALSE(horarios->isTabVisible(2));
    auto *grade = Controle<TPNGrid>("Grd_HorarioDias");
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->model()->rowCount() == 1; }));
    // Columns as the user sees them, left to right.
    const auto coluna = [grade](int pPosicao) { return grade->horizontalHeader()->logicalIndex(pPosicao); };
    const auto celula
        = [&](int pPosicao) { return grade->model()->index(0, coluna(pPosicao)).data().toString(); };
    EXPECT_EQ(celula(0), u"Segunda"_s);
    EXPECT_EQ(celula(1), u"08:00"_s);
    EXPECT_EQ(celula(7), u"09:00"_s);
    EXPECT_EQ(grade->model()->headerData(coluna(0), Qt::Horizontal).toString(), u"Dias"_s);
    EXPECT_EQ(grade->model()->headerData(coluna(7), Qt::Horizontal).toString(), u"Carga Horária (Hrs)"_s);
}

TEST_F(TelaConfiguracaoUsuario, EmployeeWithoutAScheduleHasNoSchedulePage)
{
    Executar(u"update CADASTRO_FUNCIONARIO set FK_REPN_HORARIO = null"_s);
    Abrir();
    EXPECT_FALSE(FTela->Paginas()->isTabVisible(2));
}

TEST_F(TelaConfiguracaoUsuario, PhotoIsStoredAsJpegAndCanBeRemoved)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"foto.png"_s);
    QImage imagem(80, 80, QImage::Format_RGB32);
    imagem.fill(Qt::darkMagenta);
    ASSERT_TRUE(imagem.save(arquivo, "PNG"));
    TDialogoArquivo::InstalarAbertura(
        [&](const QString &, const QString &, const QString &, const QString &) { return arquivo; });
    Abrir();
    FTela->Shp_AddFotoClick();
    const QByteArray foto = FTela->Funcionario()->Campo(u"FOTO"_s)->AsBytes();
    EXPECT_TRUE(foto.startsWith("\xFF\xD8"));
    FTela->Shp_DelFotoClick();
    EXPECT_TRUE(FTela->Funcionario()->Campo(u"FOTO"_s)->IsNull());
    EXPECT_FALSE(Controle<TPNImage>("Img_Foto")->pixmap().isNull()); // the guest picture
}

// Without a photo the dialog shows the avatar the main window fetched, when there is one.
TEST_F(TelaConfiguracaoUsuario, WithoutAPhotoTheSharedAvatarIsShown)
{
    QImage avatar(64, 64, QImage::Format_RGB32);
    avatar.fill(Qt::darkGreen);
    TAvatarUsuario::Definir(avatar);
    Abrir();
    const QImage mostrada = Controle<TPNImage>("Img_Foto")->pixmap().toImage();
    TAvatarUsuario::Definir(QImage());
    ASSERT_FALSE(mostrada.isNull());
    EXPECT_EQ(QColor(mostrada.pixel(mostrada.width() / 2, mostrada.height() / 2)), QColor(Qt::darkGreen));
}

TEST_F(TelaConfiguracaoUsuario, UserWithoutAnEmployeeGetsTheNotice)
{
    TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant::Null();
    TfCfg_ConfiguracaoUsuario::AbrirPerfil(nullptr);
    EXPECT_TRUE(Mostrou(u"Usuário sem funcionário cadastrado!"_s));
    EXPECT_TRUE(Mostrou(u"Vincule com um funcionário para acessar o perfil!"_s));
}

TEST_F(TelaConfiguracaoUsuario, PicturesOfEveryPage)
{
    Abrir();
    const char *paginas[] = { "Perfil", "Tema", "Horarios", "Notificacoes", "Email", "ContaGoogle" };
    for (int i = 0; i < FTela->Paginas()->count(); ++i) {
        FTela->Paginas()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        SalvarFigura(*FTela, u"TfCfg_ConfiguracaoUsuario_"_s + QString::fromLatin1(paginas[i]));
    }
    FTela->Btn_AvancarTemaClick();
    FTela->Btn_VoltarTemaClick();
    FTela->Btn_VoltarTemaClick();
    FTela->Paginas()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    SalvarFigura(*FTela, u"TfCfg_ConfiguracaoUsuario_TemaClassico"_s);
    EXPECT_EQ(FTela->Paginas()->count(), 6);
}

} // namespace
