// The history of received notifications: the database writes the log as alerts are shown, the
// query lists only this machine's, user's and program's rows newest first with its one-shot
// filters, and the screen searches, shows the details of a row and re-runs its action.

#include "TAlertaTeste.h"

#include "data/TBasePesquisa.h"
#include "data/dataset/TDataSet.h"
#include "widgets/TPNControles.h"
#include "services/TAlertaImagem.h"
#include "services/TCns_NotificacaoRecebida.h"
#include "services/T_AlertConfig.h"
#include "services/TfCns_NotificacaoRecebida.h"
#include "services/TfOtr_AlertWindow.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

const QString kPng
    = u"iVBORw0KGgoAAAANSUhEUgAAABgAAAAQCAIAAACDRijCAAAAGklEQVR42mOQyz9BFcQwatCoQaMGjRpEGQIAJeL/"
      "kF9oKyoAAAAASUVORK5CYII="_s;

// Records the web addresses the desktop would have opened.
class TNavegadorGravado : public QObject {
    Q_OBJECT
public:
    TNavegadorGravado()
    {
        for (const char *esquema : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "Abrir");
    }
    ~TNavegadorGravado() override
    {
        for (const char *esquema : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    }
    QStringList Abertos;

public Q_SLOTS:
    void Abrir(const QUrl &pUrl) { Abertos << pUrl.toString(); }
};

class NotificacoesRecebidas : public TAlertaTeste {
protected:
    void SetUp() override
    {
        TAlertaTeste::SetUp();
        Executar(u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (1, 'ADMIN', 1, 0)"_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                 "values (7, 'NORVIA SISTEMAS LTDA', 'NORVIA', 'S', 1)"_s);
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                 "values (8, 'ANTIGA LTDA', 'ANTIGA', 'S', 2)"_s);
        FMeu = Registrar(kUsuario, TOtr_GlobalAlert::Maquina());
    }

    // A delivered notice of the notice board, pMinutos before today's noon (so that a run near
    // midnight keeps "today" and "yesterday" apart).
    void Log(int pRegistro, const QString &pAssunto, int pMinutos, const QString &pMetaData = QString(),
        int pTipo = TAlrTp_Generico, int pEmpresa = 0, const QString &pMensagem = u"Mensagem"_s)
    {
        Executar(
            u"insert into ALERTA_LOG (ID, FK_ALRT_REGISTRO, TIPO, ASSUNTO, MENSAGEM, METADATA, DATA_HORA, "
            "FK_EMPRESA) values (gen_id(GEN_ALERTA_LOG, 1), %1, %2, '%3', '%4', '%5', "
            "dateadd(-%6 minute to current_date + time '12:00'), %7)"_s.arg(pRegistro)
                .arg(pTipo)
                .arg(pAssunto, pMensagem, pMetaData)
                .arg(pMinutos)
                .arg(pEmpresa > 0 ? QString::number(pEmpresa) : u"null"_s));
    }

    static QString Aviso(int pTipo, const QString &pDados = QString())
    {
        return pDados.isEmpty()
            ? u"{\"tipo\":%1,\"assunto\":\"A\",\"mensagem\":\"M\"}"_s.arg(pTipo)
            : u"{\"tipo\":%1,\"assunto\":\"A\",\"mensagem\":\"M\",\"dados\":\"%2\"}"_s.arg(pTipo).arg(pDados);
    }

    QStringList Assuntos(TCns_NotificacaoRecebida &pConsulta)
    {
        pConsulta.Abrir();
        QStringList assuntos;
        TDataSet &dados = *pConsulta.DtSet();
        for (dados.First(); !dados.Eof(); dados.Next())
            assuntos << dados.FieldByName(u"ASSUNTO"_s).AsString();
        return assuntos;
    }

    int FMeu = 0;
};

TEST_F(NotificacoesRecebidas, TheLogIsWrittenOnceWhenAnAlertIsShownAndOutlivesTheAlert)
{
    Alerta(FMeu, TAlrTp_Generico, u"N"_s, 5, u"Manual"_s);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA_LOG"_s), 0) << "an alert not shown yet is not logged";
    Executar(u"update ALERTA set EXIBIDO = 'S'"_s);
    Executar(u"update ALERTA set EXIBIDO = 'S', MENSAGEM = 'outra'"_s);
    ASSERT_EQ(Contar(u"select count(*) from ALERTA_LOG"_s), 1);
    EXPECT_EQ(
        Contar(u"select count(*) from ALERTA_LOG L join ALERTA A on A.FK_ALRT_REGISTRO = L.FK_ALRT_REGISTRO "
               "and A.TIPO = L.TIPO and A.ASSUNTO = L.ASSUNTO and A.DATA_HORA = L.DATA_HORA "
               "and L.MENSAGEM = 'Mensagem'"_s),
        1);
    Executar(u"delete from ALERTA"_s);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA_LOG"_s), 1);
}

TEST_F(NotificacoesRecebidas, OnlyThisMachinesUsersAndProgramsRowsAreListedNewestFirst)
{
    const int outraMaquina = Registrar(kUsuario, u"OUTRA-MAQUINA"_s);
    const int outroUsuario = Registrar(2, TOtr_GlobalAlert::Maquina());
    const int outroSistema = Registrar(kUsuario, TOtr_GlobalAlert::Maquina(), 1005);
    Log(FMeu, u"Antigo"_s, 30);
    Log(FMeu, u"Recente"_s, 1);
    Log(FMeu, u"Meio"_s, 10);
    Log(outraMaquina, u"Outra maquina"_s, 2);
    Log(outroUsuario, u"Outro usuario"_s, 2);
    Log(outroSistema, u"Outro sistema"_s, 2);
    auto *consulta = TBasePesquisa::Create<TCns_NotificacaoRecebida>(nullptr);
    std::unique_ptr<TCns_NotificacaoRecebida> dono(consulta);
    EXPECT_EQ(Assuntos(*consulta), (QStringList { u"Recente"_s, u"Meio"_s, u"Antigo"_s }));
}

TEST_F(NotificacoesRecebidas, EachFilterNarrowsTheListForOneOpening)
{
    Log(FMeu, u"Reuniao geral"_s, 1, Aviso(0), TAlrTp_Generico, 7, u"Sala 3"_s);
    Log(FMeu, u"Foto da festa"_s, 2, Aviso(1, u"data:image\\/png;base64,"_s + kPng));
    Log(FMeu, u"Manual novo"_s, 3, Aviso(2, u"https:\\/\\/manual"_s));
    Log(FMeu, u"Sem tipo"_s, 4, u"{\"assunto\":\"x\"}"_s, TAlrTp_Interacao);
    Log(FMeu, u"Ontem"_s, 24 * 60, Aviso(0));
    auto *consulta = TBasePesquisa::Create<TCns_NotificacaoRecebida>(nullptr);
    std::unique_ptr<TCns_NotificacaoRecebida> dono(consulta);
    const TDateTime hoje = Rtl::Date();
    const struct {
        const char *caso;
        std::function<void(TCns_NotificacaoRecebida &)> filtrar;
        QStringList esperado;
    } casos[] = {
        { "three letters anywhere, any case", [](auto &c) { c.SetAssunto(u"uNI"_s); },
            { u"Reuniao geral"_s } },
        { "message", [](auto &c) { c.SetMensagem(u"sala"_s); }, { u"Reuniao geral"_s } },
        { "company", [](auto &c) { c.SetEmpresa(7); }, { u"Reuniao geral"_s } },
        { "alert type", [](auto &c) { c.SetTipo(TAlrTp_Interacao); }, { u"Sem tipo"_s } },
        { "text kind", [](auto &c) { c.SetTipoEnvio(0); }, { u"Reuniao geral"_s, u"Ontem"_s } },
        { "image kind", [](auto &c) { c.SetTipoEnvio(1); }, { u"Foto da festa"_s } },
        { "link kind", [](auto &c) { c.SetTipoEnvio(2); }, { u"Manual novo"_s } },
        { "period of today",
            [hoje](auto &c) {
                c.SetDataInicial(hoje);
                c.SetDataFinal(hoje + 1);
            },
            { u"Reuniao geral"_s, u"Foto da festa"_s, u"Manual novo"_s, u"Sem tipo"_s } },
        { "start date alone is ignored", [hoje](auto &c) { c.SetDataInicial(hoje); },
            { u"Reuniao geral"_s, u"Foto da festa"_s, u"Manual novo"_s, u"Sem tipo"_s, u"Ontem"_s } },
    };
    for (const auto &caso : casos) {
        caso.filtrar(*consulta);
        EXPECT_EQ(Assuntos(*consulta), caso.esperado) << caso.caso;
        EXPECT_EQ(Assuntos(*consulta).size(), 5) << caso.caso << ": the next opening starts unfiltered";
    }
}

TEST_F(NotificacoesRecebidas, TheKindAndDataComeFromTheMetadataAndTheTypeShowsItsCaption)
{
    Log(FMeu, u"Link"_s, 1, Aviso(2, u"https:\\/\\/a"_s));
    Log(FMeu, u"Texto"_s, 2, Aviso(0, u"ignorado"_s));
    Log(FMeu, u"Quebrado"_s, 3, u"[1,2]"_s, TAlrTp_Interacao);
    auto *consulta = TBasePesquisa::Create<TCns_NotificacaoRecebida>(nullptr);
    std::unique_ptr<TCns_NotificacaoRecebida> dono(consulta);
    consulta->Abrir();
    TDataSet &dados = *consulta->DtSet();
    EXPECT_EQ(consulta->getTipoFromMetaData(), 2);
    EXPECT_EQ(consulta->getDadosFromMetaData(), u"https://a"_s);
    EXPECT_EQ(dados.FieldByName(u"TIPO"_s).DisplayText(), AlertTipoInfo()[TAlrTp_Generico].Caption);
    dados.Next();
    EXPECT_EQ(consulta->getTipoFromMetaData(), 0);
    EXPECT_EQ(consulta->getDadosFromMetaData(), QString()) << "a text notice carries no data";
    dados.Next();
    EXPECT_EQ(consulta->getTipoFromMetaData(), 0) << "not an object";
    EXPECT_EQ(consulta->getDadosFromMetaData(), QString());
    EXPECT_EQ(dados.FieldByName(u"TIPO"_s).DisplayText(), AlertTipoInfo()[TAlrTp_Interacao].Caption);
}

// ---- the screen, as a person uses it -----------------------------------------------------------

class TelaNotificacoes : public NotificacoesRecebidas {
protected:
    void SetUp() override
    {
        NotificacoesRecebidas::SetUp();
        FDialogos = std::make_unique<TestToolkit::TDialogosGravados>();
        FTratamentos = T_AlertConfig::CriarTodos();
        FTela = std::make_unique<TfCns_NotificacaoRecebida>();
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
    }

    void TearDown() override
    {
        FTela.reset();
        for (TfOtr_AlertWindow *janela : T_AlertWindow::Janelas())
            delete janela;
        FTratamentos.clear();
        FDialogos.reset();
        NotificacoesRecebidas::TearDown();
    }

    void Digitar(QWidget *pEdit, const QString &pTexto)
    {
        pEdit->setFocus();
        QTest::keyClicks(pEdit, pTexto);
    }

    void Pesquisar() { QTest::mouseClick(FTela->Btn_Pesquisar, Qt::LeftButton); }

    // A key pressed where the focus is, as the keyboard delivers it.
    void Tecla(Qt::Key pTecla)
    {
        QWidget *foco = FTela->focusWidget();
        QTest::keyClick(foco ? foco : FTela.get(), pTecla);
    }

    // The grid's rows once it shows pEsperadas (bound grids refresh after the binding batch).
    int Linhas(int pEsperadas) const
    {
        const QAbstractItemModel *modelo = FTela->DBGrd_Consulta->model();
        QTest::qWaitFor([&] { return modelo->rowCount() == pEsperadas; }, 3000);
        return modelo->rowCount();
    }

    // The first column shown (the subject) of a row.
    QModelIndex Celula(int pLinha) const
    {
        QTableView *grade = FTela->DBGrd_Consulta;
        return grade->model()->index(pLinha, grade->horizontalHeader()->logicalIndex(0));
    }

    QString Assunto(int pLinha) const { return Celula(pLinha).data().toString(); }

    QPoint Centro(int pLinha) const { return FTela->DBGrd_Consulta->visualRect(Celula(pLinha)).center(); }

    void ClicarDuasVezes(int pLinha)
    {
        QWidget *area = FTela->DBGrd_Consulta->viewport();
        QTest::mouseClick(area, Qt::LeftButton, {}, Centro(pLinha));
        QTest::mouseDClick(area, Qt::LeftButton, {}, Centro(pLinha));
    }

    // Enter on the current row opens its details.
    void Detalhes(int pLinha)
    {
        QTest::mouseClick(FTela->DBGrd_Consulta->viewport(), Qt::LeftButton, {}, Centro(pLinha));
        QTest::keyClick(FTela->DBGrd_Consulta, Qt::Key_Return);
        ASSERT_EQ(FTela->PgCtrl_Configuracao->currentWidget(), FTela->TbSht_Principal);
    }

    std::unique_ptr<TestToolkit::TDialogosGravados> FDialogos;
    std::vector<std::unique_ptr<T_AlertConfig>> FTratamentos;
    std::unique_ptr<TfCns_NotificacaoRecebida> FTela;
};

TEST_F(TelaNotificacoes, SubjectPeriodCompanyAndKindFindTheNotices)
{
    Log(FMeu, u"Reuniao geral"_s, 1, Aviso(0), TAlrTp_Generico, 7);
    Log(FMeu, u"Foto da festa"_s, 2, Aviso(1, u"data:image\\/png;base64,"_s + kPng));
    Log(FMeu, u"Ontem"_s, 24 * 60, Aviso(2, u"https:\\/\\/a"_s));
    EXPECT_FALSE(FTela->PgCtrl_Configuracao->tabBar()->isVisible());
    EXPECT_EQ(FTela->CmbBox_Tipo->currentText(), u"Todos"_s);
    Pesquisar();
    EXPECT_EQ(Linhas(3), 3);

    Digitar(FTela->Ed_Assunto, u"fes"_s);
    EXPECT_EQ(FTela->Ed_Assunto->text(), u"FES"_s);
    Pesquisar();
    ASSERT_EQ(Linhas(1), 1);
    EXPECT_EQ(Assunto(0), u"Foto da festa"_s);
    FTela->Ed_Assunto->clear();

    const QString hoje = Rtl::FormatDateTime(u"ddmmyyyy"_s, Rtl::Date());
    Digitar(FTela->MskEd_DtIni, hoje);
    Pesquisar();
    EXPECT_EQ(Linhas(3), 3) << "a period with one date is ignored";
    Digitar(FTela->MskEd_DtFim, hoje);
    Pesquisar();
    EXPECT_EQ(Linhas(2), 2);

    Digitar(FTela->BtnEd_Empresa, u"7"_s);
    QTest::keyClick(FTela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_EmpresaConsulta->text(), u"NORVIA"_s);
    Pesquisar();
    ASSERT_EQ(Linhas(1), 1);
    EXPECT_EQ(Assunto(0), u"Reuniao geral"_s);

    Tecla(Qt::Key_F4);
    EXPECT_TRUE(FTela->BtnEd_Empresa->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_EmpresaConsulta->text().isEmpty());
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
    FTela->CmbBox_Tipo->setCurrentIndex(1);
    Pesquisar();
    ASSERT_EQ(Linhas(1), 1);
    EXPECT_EQ(Assunto(0), u"Foto da festa"_s);
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'|').toStdString();
}

TEST_F(TelaNotificacoes, AnInactiveCompanysIdClearsTheEditAndABadDateSearchesNothing)
{
    Digitar(FTela->BtnEd_Empresa, u"8a"_s);
    EXPECT_EQ(FTela->BtnEd_Empresa->text(), u"8"_s) << "digits only";
    QTest::keyClick(FTela->BtnEd_Empresa, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Empresa->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_EmpresaConsulta->text().isEmpty());

    Digitar(FTela->MskEd_DtIni, u"31022024"_s);
    Digitar(FTela->MskEd_DtFim, u"01032024"_s);
    Pesquisar();
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
}

TEST_F(TelaNotificacoes, ADoubleClickRerunsTheAlertsActionOrShowsItsText)
{
    Log(FMeu, u"Manual"_s, 1, u"{\"tipo\":0,\"assunto\":\"Manual\",\"mensagem\":\"Leia\"}"_s);
    Log(FMeu, u"Relatorio pronto"_s, 2, QString(), TAlrTp_RelatorioGerado, 0, u"Seu relatorio"_s);
    Pesquisar();
    ASSERT_EQ(Linhas(2), 2);
    ClicarDuasVezes(0);
    ASSERT_EQ(T_AlertWindow::Janelas().size(), 1);
    EXPECT_EQ(T_AlertWindow::Janelas().last()->Lbl_Titulo->text(), u"Manual"_s);
    EXPECT_EQ(T_AlertWindow::Janelas().last()->Lbl_Mensagem->text(), u"Leia"_s);
    ClicarDuasVezes(1);
    ASSERT_EQ(T_AlertWindow::Janelas().size(), 2) << "a type without handler opens the detail window";
    EXPECT_EQ(T_AlertWindow::Janelas().last()->Lbl_Titulo->text(), u"Relatorio pronto"_s);
    EXPECT_EQ(T_AlertWindow::Janelas().last()->Lbl_Mensagem->text(), u"Seu relatorio"_s);
    EXPECT_TRUE(FDialogos->Dialogos.isEmpty()) << FDialogos->Dialogos.join(u'|').toStdString();
}

TEST_F(TelaNotificacoes, TheDetailPageShowsTheImageOrTheLinkAndOpensOnlyWebAddresses)
{
    TNavegadorGravado navegador;
    Log(FMeu, u"Foto"_s, 1, Aviso(1, u"data:image\\/png;base64,"_s + kPng), TAlrTp_Generico, 7);
    Log(FMeu, u"Sem barra"_s, 2, Aviso(1, u"data:;base64,"_s + kPng));
    Log(FMeu, u"Site"_s, 3, Aviso(2, u"https:\\/\\/www.debian.org\\/"_s));
    Log(FMeu, u"Arquivo"_s, 4, Aviso(2, u"file:\\/\\/\\/etc\\/passwd"_s));
    Log(FMeu, u"Executavel"_s, 5, Aviso(1, u"data:image\\/sh;base64,"_s + kPng));
    Pesquisar();
    ASSERT_EQ(Linhas(5), 5);

    Detalhes(0);
    EXPECT_TRUE(FTela->Pn_Imagem->isVisible());
    EXPECT_FALSE(FTela->Pn_Link->isVisible());
    EXPECT_EQ(FTela->Lbl_Empresa->text(), u"NORVIA SISTEMAS LTDA"_s);
    EXPECT_FALSE(FTela->Img_Imagem->pixmap().isNull());
    EXPECT_EQ(FTela->Arquivo(), TAlertaImagem::PastaImagens() + u"/AlertaImagem.png"_s);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(FTela->PgCtrl_Configuracao->currentWidget(), FTela->TbSht_Consulta);

    Detalhes(1);
    EXPECT_EQ(QFileInfo(FTela->Arquivo()).suffix(), u"png"_s) << "the extension from the Base64 header";
    EXPECT_TRUE(FTela->Lbl_Empresa->text().isEmpty());
    Tecla(Qt::Key_Escape);

    Detalhes(2);
    EXPECT_TRUE(FTela->Pn_Link->isVisible());
    EXPECT_FALSE(FTela->Pn_Imagem->isVisible());
    QTest::mouseClick(FTela->Lbl_Link, Qt::LeftButton);
    EXPECT_EQ(navegador.Abertos, (QStringList { u"https://www.debian.org/"_s }));
    Tecla(Qt::Key_Escape);

    Detalhes(3);
    QTest::mouseClick(FTela->Lbl_Link, Qt::LeftButton);
    EXPECT_EQ(navegador.Abertos.size(), 1) << "only web addresses open";
    ASSERT_EQ(FDialogos->Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"http ou https"_s));
    Tecla(Qt::Key_Escape);

    FDialogos->Dialogos.clear();
    Detalhes(4);
    ASSERT_EQ(FDialogos->Dialogos.size(), 1) << "an image named as another type is refused";
    EXPECT_TRUE(FDialogos->Dialogos.first().contains(u"não é uma imagem válida"_s));
    EXPECT_FALSE(QFile::exists(TAlertaImagem::PastaImagens() + u"/AlertaImagem.sh"_s));
}

TEST_F(TelaNotificacoes, ClosingTheScreenDeletesItsImage)
{
    Log(FMeu, u"Foto"_s, 1, Aviso(1, u"data:image\\/png;base64,"_s + kPng));
    Pesquisar();
    Detalhes(0);
    const QString arquivo = FTela->Arquivo();
    ASSERT_TRUE(QFile::exists(arquivo));
    FTela.reset();
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace

#include "tst_NotificacoesRecebidas.moc"
