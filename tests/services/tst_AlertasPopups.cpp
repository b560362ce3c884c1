// The alert popups, the alert central and the settings window as a user meets them: popups
// stacked in the lower right, entries opened, dismissed and silenced with the mouse, the
// sweep, the detail window and its image, the central's links and the settings' switches.

#include "TAlertaTeste.h"

#include "widgets/TPNControles.h"
#include "services/TAlertEntrada.h"
#include "services/TfOtr_AlertCentral.h"
#include "services/TfOtr_AlertConfig.h"
#include "services/TfOtr_AlertPopup.h"
#include "services/TfOtr_AlertWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::TAlertaTeste;

namespace {

class AlertasPopups : public TAlertaTeste {
protected:
    void SetUp() override
    {
        TAlertaTeste::SetUp();
        Servico().Inicializa();
    }

    void TearDown() override
    {
        for (TfOtr_AlertWindow *janela : T_AlertWindow::Janelas())
            delete janela;
        TAlertaTeste::TearDown();
    }

    // A new alert row of this registration, delivered as the delivery thread delivers it.
    int Chegar(int pTipo = TAlrTp_Interacao, const QString &pAssunto = u"Assunto"_s,
        const QString &pMensagem = u"Mensagem"_s, const QString &pMetaData = QString(), int pEmpresa = 0)
    {
        const int id = ++FUltimoId;
        Executar(
            u"insert into ALERTA (ID, FK_ALRT_REGISTRO, MENSAGEM, ASSUNTO, TIPO, METADATA, DATA_HORA, "
            "EXIBIDO, CHAVE_ALERTA) values (%1, %2, 'm', 'a', %3, '', current_timestamp, 'S', 'x')"_s.arg(id)
                .arg(Servico().RegistroId())
                .arg(pTipo));
        Servico().ShowAlert(id, pTipo, pAssunto, pMensagem, pMetaData, Rtl::Now(), pEmpresa, true);
        return id;
    }

    TfOtr_AlertPopup *Popup(int pId)
    {
        TfOtr_AlertPopup *popup = Servico().AlertList().value(pId).FPopup.data();
        if (!popup)
            throw std::runtime_error("alert " + std::to_string(pId) + " has no popup");
        return popup;
    }
    TAlertEntrada *Entrada(int pId) { return Servico().AlertList().value(pId).FMainPanel.data(); }
    TAlertEntrada *EntradaDoPopup(int pId)
    {
        return qobject_cast<TAlertEntrada *>(Popup(pId)->ScrollBox->widget());
    }
    bool NaTabela(int pId) { return Contar(u"select count(*) from ALERTA where ID = %1"_s.arg(pId)) == 1; }

    TPNCheckBox *Tipo(TfOtr_AlertConfig &pJanela, int pTipo)
    {
        for (TPNCheckBox *caixa : pJanela.Tipos)
            if (caixa->property("Tag").toInt() == pTipo)
                return caixa;
        return nullptr;
    }
    QList<int> Listados(TfOtr_AlertConfig &pJanela)
    {
        QList<int> tipos;
        for (TPNCheckBox *caixa : pJanela.Tipos)
            tipos << caixa->property("Tag").toInt();
        return tipos;
    }
    // Runs the window modally; pAgir acts on it as the user would.
    void Abrir(const std::function<void(TfOtr_AlertConfig &)> &pAgir)
    {
        TfOtr_AlertConfig janela;
        QTimer::singleShot(0, &janela, [&] { pAgir(janela); });
        janela.ShowModal();
    }

    TestToolkit::TDialogosGravados FDialogos;
    int FUltimoId = 1000;
};

TEST_F(AlertasPopups, PopupsTakeSlotsOneTwoThreeAndTheNextTakesAFreedSlot)
{
    const int primeiro = Chegar();
    const int segundo = Chegar();
    const int terceiro = Chegar();
    EXPECT_EQ(Popup(primeiro)->Position(), 1);
    EXPECT_EQ(Popup(segundo)->Position(), 2);
    EXPECT_EQ(Popup(terceiro)->Position(), 3);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const int id : { primeiro, segundo, terceiro }) {
        EXPECT_TRUE(Popup(id)->isVisible());
        EXPECT_EQ(Popup(id)->size(), QSize(330, 100));
        EXPECT_EQ(Popup(id)->x(), area.left() + area.width() - 330);
        EXPECT_EQ(Popup(id)->y(), area.top() + area.height() - Popup(id)->Position() * 105 + 5);
    }
    EXPECT_EQ(Popup(primeiro)->geometry().bottom(), area.bottom()) << "slot 1 touches the bottom";

    QPointer<TfOtr_AlertPopup> popup = Popup(segundo);
    QTest::mouseClick(EntradaDoPopup(segundo)->Img_Close, Qt::LeftButton);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(NaTabela(segundo));
    EXPECT_FALSE(Servico().AlertList().contains(segundo));
    EXPECT_EQ(Servico().ShowingList(), (QList<int> { 1, 3 }));
    EXPECT_EQ(Popup(Chegar())->Position(), 2);
    EXPECT_EQ(Popup(Chegar())->Position(), 4);
    EXPECT_EQ(Servico().GetFreePosition(), 5);
}

// More popups than one column of the screen holds go on in a column to the left: every one
// stays on the screen, none over another.
TEST_F(AlertasPopups, APileTallerThanTheScreenGoesOnInAColumnToTheLeftAndStaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int porColuna = (area.height() + 5) / 105;
    QList<QRect> lugares;
    for (int i = 0; i < porColuna + 3; ++i) {
        const QRect lugar = Popup(Chegar())->geometry();
        EXPECT_TRUE(area.contains(lugar)) << i + 1 << ": " << lugar.x() << "," << lugar.y();
        for (const QRect &outro : lugares)
            EXPECT_FALSE(outro.intersects(lugar)) << i + 1;
        lugares << lugar;
    }
    EXPECT_EQ(lugares.last().x(), area.left() + area.width() - 2 * 330);
    EXPECT_EQ(lugares.last().bottom(), lugares[2].bottom());
}

TEST_F(AlertasPopups, TheFreeSlotIsTheLowestGap)
{
    const struct {
        QList<int> Ocupadas;
        int Livre;
    } casos[] = { { {}, 1 }, { { 2, 3 }, 1 }, { { 1, 2, 3 }, 4 }, { { 3, 1, 4 }, 2 }, { { 1, 1, 2 }, 3 },
        { { 5 }, 1 }, { { 1, 5 }, 2 } };
    for (const auto &caso : casos) {
        Servico().ShowingList() = caso.Ocupadas;
        EXPECT_EQ(Servico().GetFreePosition(), caso.Livre) << caso.Ocupadas.size();
    }
    Servico().ShowingList().clear();
}

TEST_F(AlertasPopups, ACloseTimerFreesItsSlotOnceEvenWhenThePopupWasHiddenBefore)
{
    const int primeiro = Chegar();
    TfOtr_AlertPopup *popup = Popup(primeiro);
    EXPECT_EQ(popup->CloseTimer().interval(), 10000);
    popup->CloseTimer().start(50); // longer than the 10 ms hide tick it restarts
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isHidden(); }));
    EXPECT_TRUE(Servico().ShowingList().isEmpty());
    EXPECT_TRUE(Servico().AlertList().contains(primeiro)) << "the alert stays listed in the central";

    // Hidden by the central, then its timer fires while a new popup holds slot 1.
    const int segundo = Chegar();
    Servico().OpenCentral();
    EXPECT_TRUE(Servico().ShowingList().isEmpty());
    const int terceiro = Chegar();
    EXPECT_EQ(Popup(terceiro)->Position(), 1);
    bool disparou = false;
    QObject::connect(&Popup(segundo)->CloseTimer(), &QTimer::timeout, [&] { disparou = true; });
    Popup(segundo)->CloseTimer().start(50); // longer than the 10 ms hide tick it restarts
    ASSERT_TRUE(QTest::qWaitFor([&] { return disparou; }));
    QTest::qWait(30); // the hide runs one tick after the timer
    EXPECT_EQ(Servico().ShowingList(), (QList<int> { 1 }));
    Servico().AlertCentral().hide();
}

TEST_F(AlertasPopups, OpeningTheCentralHidesThePopupsFreesTheSlotsAndKeepsTheAlerts)
{
    const int primeiro = Chegar();
    const int segundo = Chegar();
    Servico().OpenCentral();
    TfOtr_AlertCentral &central = Servico().AlertCentral();
    EXPECT_TRUE(central.isVisible());
    EXPECT_FALSE(Popup(primeiro)->isVisible());
    EXPECT_FALSE(Popup(segundo)->isVisible());
    EXPECT_TRUE(Servico().ShowingList().isEmpty());
    EXPECT_EQ(Servico().AlertList().size(), 2);
    EXPECT_TRUE(Entrada(primeiro)->isVisible());
    const QRect area = central.screen()->availableGeometry();
    EXPECT_EQ(central.geometry(), QRect(area.right() + 1 - 365, area.top(), 365, area.height()));
    central.hide();
}

TEST_F(AlertasPopups, AnEntryShowsSubjectTrimmedMessageDateAndCompanyOnlyAboveZero)
{
    const int sem = Chegar(TAlrTp_Interacao, u"Nova Interação"_s, u"  uma nova  "_s);
    const int com = Chegar(TAlrTp_Interacao, u"Outra"_s, u"m"_s, QString(), 5);
    TAlertEntrada *entrada = Entrada(sem);
    EXPECT_EQ(entrada->Lbl_Assunto->text(), u"Nova Interação"_s);
    EXPECT_EQ(entrada->Lbl_Mensagem->text(), u"uma nova"_s);
    EXPECT_EQ(entrada->Lbl_Data->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s) + u"   "_s);
    EXPECT_EQ(entrada->Lbl_Empresa, nullptr);
    ASSERT_NE(Entrada(com)->Lbl_Empresa, nullptr);
    EXPECT_EQ(Entrada(com)->Lbl_Empresa->text(), u"Empresa: 5"_s);
    EXPECT_FALSE(entrada->Img_Tipo->isVisibleTo(entrada)) << "no type of this program shows its icon";
    EXPECT_EQ(EntradaDoPopup(com)->property("Tag").toInt(), com);
}

TEST_F(AlertasPopups, ClickingTheTextOfAnAlertWithoutHandlerOpensTheDetailWindowAndDeletesTheRow)
{
    const int id = Chegar(TAlrTp_RelatorioGerado, u"Relatório Gerado"_s, u"O relatório já está disponível"_s);
    QTest::mouseClick(EntradaDoPopup(id)->Lbl_Mensagem, Qt::LeftButton);
    ASSERT_EQ(T_AlertWindow::Janelas().size(), 1);
    TfOtr_AlertWindow *janela = T_AlertWindow::Janelas().first();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->Caption(), u"Notificação"_s);
    EXPECT_EQ(janela->Lbl_Titulo->text(), u"Relatório Gerado"_s);
    EXPECT_EQ(janela->Lbl_Mensagem->text(), u"O relatório já está disponível"_s);
    EXPECT_FALSE(janela->Img_Imagem->isVisibleTo(janela));
    EXPECT_FALSE(NaTabela(id));
    EXPECT_FALSE(Servico().AlertList().contains(id));
    EXPECT_TRUE(Entrada(id) == nullptr || Entrada(id)->Deletar());
    QTest::mouseClick(janela->Btn_Fechar, Qt::LeftButton);
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(AlertasPopups, TheDetailWindowFallsBackToTheTypesOwnTitleAndMessage)
{
    TfOtr_AlertWindow *janela = T_AlertWindow::Execute(TAlrTp_NovaTarefa, QString(), QString());
    EXPECT_EQ(janela->Lbl_Titulo->text(), u"Nova Tarefa Disponivel"_s);
    EXPECT_EQ(janela->Lbl_Mensagem->text(), u"Você possui uma nova tarefa"_s);
    EXPECT_EQ(janela->size(), QSize(534, 222));
}

QString Png()
{
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

TEST_F(AlertasPopups, AnImageIsWrittenOnlyAsTheImageItIsInsideThePrivateFolder)
{
    TfOtr_AlertWindow *janela
        = T_AlertWindow::ExecuteImagem(TAlrTp_Generico, u"Foto"_s, u"data:image/png;base64,"_s + Png());
    const QString arquivo = TfOtr_AlertWindow::PastaImagens() + u"/AlertaImagem.png"_s;
    EXPECT_EQ(janela->Arquivo(), arquivo);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_EQ(
        QFile(TfOtr_AlertWindow::PastaImagens()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(janela->Img_Imagem->isVisibleTo(janela));
    EXPECT_FALSE(janela->Lbl_Mensagem->isVisibleTo(janela));
    EXPECT_EQ(janela->size(), QSize(700, 600));
    QTest::mouseClick(janela->Btn_Fechar, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(arquivo));

    // Bare Base64: the extension comes from the content.
    EXPECT_TRUE(
        T_AlertWindow::ExecuteImagem(TAlrTp_Generico, u"Foto"_s, Png())->Arquivo().endsWith(u".png"_s));

    const QString texto = QString::fromLatin1(QByteArray("#!/bin/sh\necho x\n").toBase64());
    const QString recusados[] = { u"data:image/../../x;base64,"_s + Png(), u"data:image/sh;base64,"_s + texto,
        u"data:image/png;base64,"_s + texto, u"data:image/gif;base64,"_s + Png(),
        u"data:image/png;base64,%%%"_s };
    const qsizetype antes = T_AlertWindow::Janelas().size();
    for (const QString &recusado : recusados)
        EXPECT_THROW(T_AlertWindow::ExecuteImagem(TAlrTp_Generico, u"x"_s, recusado), TExceptionValidacao)
            << recusado.left(30).toStdString();
    EXPECT_EQ(T_AlertWindow::Janelas().size(), antes);
    EXPECT_EQ(QDir(TfOtr_AlertWindow::PastaImagens()).entryList(QDir::Files).size(), 1);
}

TEST_F(AlertasPopups, SilencingSwitchesTheTypeOffAndTheExemptTypesRefuse)
{
    const int id = Chegar(TAlrTp_Interacao);
    QTest::mouseClick(EntradaDoPopup(id)->Img_Silenciar, Qt::LeftButton);
    EXPECT_FALSE(Servico().GetConfig(TAlrTp_Interacao));
    EXPECT_FALSE(NaTabela(id));
    EXPECT_FALSE(Servico().AlertList().contains(id));
    const int seguinte = Chegar(TAlrTp_Interacao);
    EXPECT_FALSE(Servico().AlertList().contains(seguinte)) << "the next one is not shown";
    EXPECT_FALSE(NaTabela(seguinte));

    // The invoice notices of the house's other lines are never silenced.
    Servico().SetSistemaAtual(CodigosSistema(AlertTipoInfo()[TAlrTp_FaturaIsenta19].Sistemas).first());
    const int isento = Chegar(TAlrTp_FaturaIsenta19);
    ASSERT_TRUE(Servico().AlertList().contains(isento));
    QTest::mouseClick(EntradaDoPopup(isento)->Img_Silenciar, Qt::LeftButton);
    ASSERT_EQ(FDialogos.Dialogos.size(), 1);
    EXPECT_TRUE(FDialogos.Dialogos.first().contains(u"Esse alerta não pode ser desativado!"_s))
        << FDialogos.Dialogos.first().toStdString();
    EXPECT_TRUE(Servico().AlertList().contains(isento));
    EXPECT_TRUE(NaTabela(isento));
}

TEST_F(AlertasPopups, TheSweepFreesDismissedEntriesAndHiddenPopupsButKeepsListedEntries)
{
    const int aberto = Chegar();
    const int fechado = Chegar();
    QPointer<TfOtr_AlertPopup> popupFechado = Popup(fechado);
    QPointer<TAlertEntrada> entradaFechada = Entrada(fechado);
    QPointer<TfOtr_AlertPopup> popupAberto = Popup(aberto);
    QTest::mouseClick(EntradaDoPopup(fechado)->Img_Close, Qt::LeftButton);
    EXPECT_EQ(Servico().TimerDelete().interval(), 100000);
    EXPECT_TRUE(Servico().TimerDelete().isActive());
    Servico().TimerDelete().start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupFechado.isNull(); }));
    EXPECT_TRUE(entradaFechada.isNull());
    EXPECT_FALSE(popupAberto.isNull()) << "a visible popup stays";
    EXPECT_NE(Entrada(aberto), nullptr);
}

TEST_F(AlertasPopups, TheCentralOffersClearingOnlyWithAlertsAndClearingEmptiesIt)
{
    TfOtr_AlertCentral &central = Servico().AlertCentral();
    Servico().OpenCentral();
    EXPECT_TRUE(central.Lbl_SemNotificacao->isVisible());
    EXPECT_FALSE(central.Lbl_Limpar->isVisible());
    EXPECT_FALSE(central.Lbl_EnviarNotificacao->isVisible()) << "no action assigned";
    const int primeiro = Chegar();
    Chegar();
    EXPECT_FALSE(central.Lbl_SemNotificacao->isVisible());
    EXPECT_TRUE(central.Lbl_Limpar->isVisible());
    QTest::mouseClick(central.Lbl_Limpar, Qt::LeftButton);
    EXPECT_TRUE(Servico().AlertList().isEmpty());
    EXPECT_EQ(Servico().AlertCount(), 0);
    EXPECT_EQ(Contar(u"select count(*) from ALERTA where ID > 1000"_s), 0);
    EXPECT_TRUE(central.Lbl_SemNotificacao->isVisible());
    EXPECT_FALSE(central.Lbl_Limpar->isVisible());
    EXPECT_TRUE(Servico().ShowingList().isEmpty());
    Q_UNUSED(primeiro);
    central.hide();
}

// ---- settings --------------------------------------------------------------------------------------

TEST_F(AlertasPopups, SettingsListsThisProgramsTypesWithTheirCaptionsAndSwitches)
{
    Servico().SetConfig(TAlrTp_NovaTarefa, false);
    Abrir([&](TfOtr_AlertConfig &pJanela) {
        EXPECT_EQ(pJanela.Caption(), u"Configuração de Alertas"_s);
        EXPECT_EQ(Listados(pJanela), (QList<int> { 16, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 36, 48 }));
        EXPECT_EQ(Tipo(pJanela, 25)->text(), u"Novo Suporte"_s);
        EXPECT_FALSE(Tipo(pJanela, 22)->isChecked());
        EXPECT_TRUE(Tipo(pJanela, 21)->isChecked());
        EXPECT_TRUE(pJanela.ChkBox_Active->isChecked());
        EXPECT_TRUE(pJanela.ChkGrp_Alertas->isEnabled());
        QTest::mouseClick(pJanela.Btn_Cancelar, Qt::LeftButton);
    });
}

TEST_F(AlertasPopups, SettingsOneTypeSwitchedOffIsStoredAndItsNextAlertIsNotShown)
{
    const bool somAntes = Servico().SomAtivo();
    Abrir([&](TfOtr_AlertConfig &pJanela) {
        QTest::mouseClick(Tipo(pJanela, TAlrTp_NovoSuporte), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(pJanela.ChkBox_Som, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(pJanela.Btn_Confirmar, Qt::LeftButton);
    });
    EXPECT_FALSE(Servico().GetConfig(TAlrTp_NovoSuporte));
    EXPECT_TRUE(Servico().GetConfig(TAlrTp_Interacao));
    EXPECT_TRUE(Servico().GetConfigGeral());
    EXPECT_NE(Servico().SomAtivo(), somAntes);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty());
    const int id = Chegar(TAlrTp_NovoSuporte);
    EXPECT_FALSE(Servico().AlertList().contains(id));
    EXPECT_TRUE(Servico().AlertList().contains(Chegar(TAlrTp_Interacao)));
}

TEST_F(AlertasPopups, SettingsSwitchingAllOffAsksFirstNoKeepsTheWindowYesStoresEveryListedTypeOff)
{
    int perguntas = 0;
    bool responder = false;
    TPN_Mensagem::InstalarExibicao([&](TPNForm &pDialogo) {
        ++perguntas;
        EXPECT_TRUE(TestToolkit::TextosDashboard(pDialogo).contains(
            u"Deseja realmente desativar TODOS os alertas?"_s))
            << TestToolkit::TextosDashboard(pDialogo).toStdString();
        auto *botao = pDialogo.findChild<QWidget *>(responder ? u"Btn_Fechar"_s : u"Btn_Cancelar"_s);
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
    });
    Abrir([&](TfOtr_AlertConfig &pJanela) {
        QTest::mouseClick(pJanela.ChkBox_Active, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(pJanela.ChkGrp_Alertas->isEnabled());
        QTest::mouseClick(pJanela.Btn_Confirmar, Qt::LeftButton);
        EXPECT_EQ(perguntas, 1);
        EXPECT_TRUE(pJanela.isVisible()) << "No leaves the window open";
        EXPECT_TRUE(Servico().GetConfigGeral()) << "and nothing stored";
        responder = true;
        QTest::mouseClick(pJanela.Btn_Confirmar, Qt::LeftButton);
    });
    EXPECT_EQ(perguntas, 2);
    EXPECT_FALSE(Servico().GetConfigGeral());
    for (const int tipo : { 16, 21, 22, 23, 24, 25, 26, 27, 29, 30, 32, 36, 48 })
        EXPECT_FALSE(Servico().GetConfig(tipo)) << tipo;
    EXPECT_TRUE(Servico().GetConfig(TAlrTp_FaturaIsenta19)) << "the exempt types are never written";
    EXPECT_EQ(Contar(u"select count(*) from ALRT_REGISTRO_TOPICO where SILENCIADO = 'S'"_s), 13);
}

} // namespace
