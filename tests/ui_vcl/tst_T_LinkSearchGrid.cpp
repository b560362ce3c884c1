#include "AmbienteToolkit.h"

#include "access/Tf_Toast.h"
#include "core/Rtl_Format.h"
#include "core/TIniFile.h"
#include "data/TAbsDtSrc.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "widgets/TPNControles.h"
#include "ui_vcl/grids/T_ButtonGridLink.h"
#include "ui_vcl/grids/T_DBGridConfig.h"
#include "ui_vcl/grids/T_LinkSearchGrid.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

class TfTeste_Busca : public TPNForm {
    Q_OBJECT
public:
    using TPNForm::TPNForm;
};

namespace {

// Every toast is a window of its own; the messages of those on screen.
QStringList Toasts()
{
    QStringList mensagens;
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (const auto *toast = qobject_cast<Tf_Toast *>(janela))
            mensagens << toast->Mensagem();
    return mensagens;
}

void LimparToasts()
{
    for (QWidget *janela : QApplication::topLevelWidgets())
        if (qobject_cast<Tf_Toast *>(janela))
            delete janela;
}

struct TTelaBusca {
    TTelaBusca()
    {
        dados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        dados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        dados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        dados.FieldDefs().Add(QStringLiteral("SITUACAO"), ftInteger);
        dados.CreateDataSet();
        dados.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Nome"));
        dados.FieldByName(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral("#,##0.00"));
        dados.FieldByName(QStringLiteral("VALOR")).SetEditFormat(QStringLiteral("0.##"));
        dados.FieldByName(QStringLiteral("SITUACAO")).OnGetText = [](TField *pCampo, QString &pTexto, bool) {
            pTexto = pCampo->AsInteger() == 1 ? QStringLiteral("Ativo") : QStringLiteral("Inativo");
        };
        const struct {
            int Id;
            const char *Nome;
            double Valor;
            int Situacao;
        } linhas[] = { { 10, "PRIMEIRO CLIENTE", 2, 1 }, { 20, "SEGUNDO", 1234.5, 0 },
            { 30, "TERCEIRO CLIENTE", 3, 1 } };
        for (const auto &linha : linhas) {
            dados.Append();
            dados.Fields(0)->SetAsInteger(linha.Id);
            dados.Fields(1)->SetAsString(QString::fromUtf8(linha.Nome));
            dados.Fields(2)->SetAsFloat(linha.Valor);
            dados.Fields(3)->SetAsInteger(linha.Situacao);
            dados.Post();
        }
        fonte.SetDataSet(&dados);
        grade = form.Criar<TPNGrid>(QStringLiteral("DBGrid1"));
        TPN_Interface::SetField(&fonte, {}, grade);
        dados.Last();
    }
    TfTeste_Busca form;
    TAbsMemDataSet dados;
    TAbsDtSrc fonte;
    TPNGrid *grade = nullptr;
};

// The dialog as the user fills it: the column, the mode (when shown) and the value, then the
// button.
struct TDialogoBusca {
    TDialogoBusca()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            auto *dialogo = qobject_cast<TfCns_Localizar *>(&pDialogo);
            if (!dialogo)
                return;
            dialogo->FormShow(dialogo);
            ColunaInicial = dialogo->CmbBox_FiltrarPor->currentText();
            ModoInicial = dialogo->CmbBox_TextTipo->currentText();
            if (Preencher)
                Preencher(*dialogo);
        });
    }
    ~TDialogoBusca() { TPN_Mensagem::InstalarExibicao({}); }

    static void Escolher(TfCns_Localizar &pDialogo, const QString &pColuna, int pModo, const QString &pValor)
    {
        pDialogo.CmbBox_FiltrarPor->setCurrentText(pColuna);
        pDialogo.CmbBox_FiltrarPorChange();
        pDialogo.CmbBox_TextTipo->setCurrentIndex(pModo);
        for (QLineEdit *edit : { static_cast<QLineEdit *>(pDialogo.Ed_TextValorCampo),
                 static_cast<QLineEdit *>(pDialogo.NumEd_IntValorCampo) })
            if (edit->isVisibleTo(&pDialogo))
                edit->setText(pValor);
    }

    std::function<void(TfCns_Localizar &)> Preencher;
    QString ColunaInicial;
    QString ModoInicial;
};

class LocalizarGrid : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TestToolkit::Iniciar();
        Rtl::FormatSettings().DecimalSeparator = QLatin1Char(',');
        Rtl::FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    static void TearDownTestSuite() { Rtl::FormatSettings() = Rtl::DefaultFormatSettings(); }
    void SetUp() override { T_DBGridConfig::SetPastaExecutavel(FPasta.path()); }
    void TearDown() override { T_DBGridConfig::SetPastaExecutavel(QString()); }

    // One search through the dialog; the row number it ends on.
    static int Buscar(uT_LinkSearchGrid::T_LinkSearchGridDB &pLink, TTelaBusca &pTela, const QString &pColuna,
        int pModo, const QString &pValor)
    {
        TDialogoBusca dialogo;
        dialogo.Preencher = [&](TfCns_Localizar &pDialogo) {
            TDialogoBusca::Escolher(pDialogo, pColuna, pModo, pValor);
            pDialogo.Btn_LocalizarClick();
        };
        pLink.Click();
        return pTela.dados.RecNo();
    }

    QTemporaryDir FPasta;
};

TEST(LocalizarUtils, FieldClassesAndDateMasks)
{
    EXPECT_TRUE(T_LocalizarUtils::IsStringField(ftWideMemo));
    EXPECT_TRUE(T_LocalizarUtils::IsIntegerField(ftLargeint));
    EXPECT_TRUE(T_LocalizarUtils::IsDecimalField(ftFMTBcd));
    EXPECT_TRUE(T_LocalizarUtils::IsDateField(ftTimeStamp));
    EXPECT_FALSE(T_LocalizarUtils::IsStringField(ftBoolean) || T_LocalizarUtils::IsIntegerField(ftBoolean)
        || T_LocalizarUtils::IsDecimalField(ftBoolean) || T_LocalizarUtils::IsDateField(ftBoolean));

    TAbsMemDataSet dados;
    for (const auto &[nome, tipo] : { std::pair { "D", ftDate }, std::pair { "T", ftTime },
             std::pair { "DT", ftDateTime }, std::pair { "M", ftDate }, std::pair { "S", ftString } })
        dados.FieldDefs().Add(QString::fromLatin1(nome), tipo);
    dados.CreateDataSet();
    dados.FieldByName(QStringLiteral("M")).SetEditMask(QStringLiteral("!99/99/9999;1; "));
    const struct {
        const char *Campo;
        const char *Mascara;
    } casos[] = { { "D", "99/99/9999" }, { "T", "!90:00" }, { "DT", "99/99/9999 99:99:99" },
        { "M", "!99/99/9999;1; " }, { "S", "" } };
    for (const auto &caso : casos)
        EXPECT_EQ(T_LocalizarUtils::GetDateMask(dados.FieldByName(QString::fromLatin1(caso.Campo))),
            QString::fromLatin1(caso.Mascara))
            << caso.Campo;
}

TEST_F(LocalizarGrid, AValueOnlyInTheFirstRowIsFoundWithEveryModeInBothKinds)
{
    const struct {
        int Modo;
        const char *Valor;
    } casos[] = { { 0, "PRIMEIRO" }, { 1, "primeiro cliente" }, { 2, "PRIM" }, { 3, "RO CLIENTE" } };
    for (const bool botao : { false, true })
        for (const auto &caso : casos) {
            TTelaBusca tela;
            uT_LinkSearchGrid::T_LinkSearchGridDB link(tela.grade, botao);
            EXPECT_EQ(Buscar(link, tela, QStringLiteral("Nome"), caso.Modo, QString::fromUtf8(caso.Valor)), 1)
                << caso.Valor << (botao ? " button" : " menu");
        }
}

TEST_F(LocalizarGrid, DecimalsMatchTheirDisplayTextAndInTheMenuKindAlsoWithoutPoints)
{
    TTelaBusca tela;
    uT_LinkSearchGrid::T_LinkSearchGridDB menu(tela.grade);
    EXPECT_EQ(Buscar(menu, tela, QStringLiteral("VALOR"), 1, QStringLiteral("1.234,50")), 2);
    tela.dados.Last();
    EXPECT_EQ(Buscar(menu, tela, QStringLiteral("VALOR"), 1, QStringLiteral("1.234,5")), 2);

    uT_LinkSearchGrid::T_LinkSearchGridDB botao(tela.grade, true);
    tela.dados.Last();
    EXPECT_EQ(Buscar(botao, tela, QStringLiteral("VALOR"), 1, QStringLiteral("1.234,50")), 2);
    EXPECT_EQ(Buscar(botao, tela, QStringLiteral("VALOR"), 1, QStringLiteral("1.234,5")), 1)
        << "only the menu kind drops the points";
}

TEST_F(LocalizarGrid, NoMatchReturnsTheCursorAndOnlyTheButtonKindSaysSo)
{
    TTelaBusca tela;
    LimparToasts();
    uT_LinkSearchGrid::T_LinkSearchGridDB menu(tela.grade);
    EXPECT_EQ(Buscar(menu, tela, QStringLiteral("Nome"), 0, QStringLiteral("NINGUEM")), 3)
        << "back to the mark";
    EXPECT_TRUE(Toasts().isEmpty());

    uT_LinkSearchGrid::T_LinkSearchGridDB botao(tela.grade, true);
    EXPECT_EQ(Buscar(botao, tela, QStringLiteral("Nome"), 0, QStringLiteral("NINGUEM")), 1)
        << "the first row";
    EXPECT_EQ(Toasts(), QStringList { QStringLiteral("Resultado não encontrado") });
}

TEST_F(LocalizarGrid, FindNextContinuesAfterTheCurrentRow)
{
    LimparToasts();
    TTelaBusca tela;
    uT_LinkSearchGrid::T_LinkSearchGridDB botao(tela.grade, true);
    TResultLoc busca { QStringLiteral("CLIENTE"), QStringLiteral("NOME"), TStringFiltro::Contem, ftString };
    botao.LocalizarProximo(busca);
    EXPECT_EQ(tela.dados.RecNo(), 1) << "before any first search find-next is one";
    botao.LocalizarProximo(busca);
    EXPECT_EQ(tela.dados.RecNo(), 3);
    botao.LocalizarProximo(busca);
    EXPECT_EQ(tela.dados.RecNo(), 3) << "nothing after: back to the mark";
    EXPECT_EQ(Toasts(), QStringList { QStringLiteral("Resultado não encontrado") });

    busca.Texto.clear();
    tela.dados.First();
    botao.LocalizarProximo(busca);
    EXPECT_EQ(tela.dados.RecNo(), 1) << "an empty value matches no row";
}

TEST_F(LocalizarGrid, TheChoiceIsRememberedPerGridAndPreselectedNextTime)
{
    TTelaBusca tela;
    uT_LinkSearchGrid::T_LinkSearchGridDB link(tela.grade);
    Buscar(link, tela, QStringLiteral("Nome"), 3, QStringLiteral("CLIENTE"));
    const TIniFile ini(T_DBGridConfig::LocalizarPath());
    EXPECT_EQ(
        ini.ReadString(QStringLiteral("TfTeste_BuscaDBGrid1"), QStringLiteral("LOCALIZAR_CAMPO"), QString()),
        QStringLiteral("NOME"));
    EXPECT_EQ(
        ini.ReadInteger(QStringLiteral("TfTeste_BuscaDBGrid1"), QStringLiteral("LOCALIZAR_MODO"), -1), 3);

    TDialogoBusca dialogo;
    dialogo.Preencher = [](TfCns_Localizar &pDialogo) { pDialogo.SetModalResult(mrCancel); };
    uT_LinkSearchGrid::T_LinkSearchGridDB outro(tela.grade);
    outro.Click();
    EXPECT_EQ(dialogo.ColunaInicial, QStringLiteral("Nome"));
    EXPECT_EQ(dialogo.ModoInicial, QStringLiteral("Terminando por:"));
}

TEST_F(LocalizarGrid, AStoredFieldThatIsGoneSelectsTheFirstColumn)
{
    TTelaBusca tela;
    TIniFile ini(T_DBGridConfig::LocalizarPath());
    ini.WriteString(
        QStringLiteral("TfTeste_BuscaDBGrid1"), QStringLiteral("LOCALIZAR_CAMPO"), QStringLiteral("SUMIU"));
    ini.WriteString(
        QStringLiteral("TfTeste_BuscaDBGrid1"), QStringLiteral("LOCALIZAR_MODO"), QStringLiteral("9"));
    ini.UpdateFile();
    TDialogoBusca dialogo;
    uT_LinkSearchGrid::T_LinkSearchGridDB link(tela.grade);
    link.Click();
    EXPECT_EQ(dialogo.ColunaInicial, QStringLiteral("ID"));
    EXPECT_EQ(dialogo.ModoInicial, QStringLiteral("Contendo:")) << "a mode out of range opens on the first";
}

TEST_F(LocalizarGrid, ColumnsAreTypedForTheValueEditor)
{
    TTelaBusca tela;
    TDialogoBusca dialogo;
    bool numeroParaId = false;
    bool textoParaSituacao = false;
    dialogo.Preencher = [&](TfCns_Localizar &pDialogo) {
        TDialogoBusca::Escolher(pDialogo, QStringLiteral("ID"), 0, QString());
        numeroParaId = pDialogo.NumEd_IntValorCampo->isVisibleTo(&pDialogo)
            && !pDialogo.CmbBox_TextTipo->isVisibleTo(&pDialogo)
            && pDialogo.Lbl_TextTipoFiltro->text() == QStringLiteral("Valor:");
        TDialogoBusca::Escolher(pDialogo, QStringLiteral("SITUACAO"), 0, QString());
        textoParaSituacao = pDialogo.Ed_TextValorCampo->isVisibleTo(&pDialogo)
            && pDialogo.CmbBox_TextTipo->isVisibleTo(&pDialogo);
    };
    uT_LinkSearchGrid::T_LinkSearchGridDB link(tela.grade);
    link.Click();
    EXPECT_TRUE(numeroParaId);
    EXPECT_TRUE(textoParaSituacao) << "an integer shown as words is searched as text";

    EXPECT_EQ(Buscar(link, tela, QStringLiteral("SITUACAO"), 1, QStringLiteral("INATIVO")), 2);
    EXPECT_EQ(Buscar(link, tela, QStringLiteral("ID"), 1, QStringLiteral("30")), 3);
}

TEST_F(LocalizarGrid, AnEmptyGridIsRefusedWithAToast)
{
    LimparToasts();
    TTelaBusca tela;
    tela.dados.EmptyDataSet();
    TDialogoBusca dialogo;
    bool aberto = false;
    dialogo.Preencher = [&](TfCns_Localizar &) { aberto = true; };
    uT_LinkSearchGrid::T_LinkSearchGridDB link(tela.grade);
    link.Click();
    EXPECT_FALSE(aberto);
    EXPECT_EQ(Toasts(), QStringList { QStringLiteral("A grid não possui registros!") });
}

TEST_F(LocalizarGrid, TheGridsFindButtonAndMenuItemOpenTheDialog)
{
    TTelaBusca tela;
    TDialogoBusca dialogo;
    int aberturas = 0;
    dialogo.Preencher = [&](TfCns_Localizar &pDialogo) {
        ++aberturas;
        TDialogoBusca::Escolher(pDialogo, QStringLiteral("Nome"), 2, QStringLiteral("SEG"));
        pDialogo.Btn_LocalizarClick();
    };
    auto *botao = new T_LinkSearchGridDB(tela.grade);
    botao->OnClick(botao);
    EXPECT_EQ(tela.dados.RecNo(), 2);
    EXPECT_TRUE(botao->Localizador().FTemBusca);
    tela.dados.Last();
    T_DBGridConfig::LocalizarDBGridClick(new QAction(tela.grade));
    EXPECT_EQ(tela.dados.RecNo(), 2);
    EXPECT_EQ(aberturas, 2);
}

} // namespace

#include "tst_T_LinkSearchGrid.moc"
