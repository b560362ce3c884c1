// The support customer screen, driven as a technician drives it, on an embedded database.

#include "ClienteSuporteTeste.h"

#include "agenda/appointments/TOtr_Agenda.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "support/customer/TClienteSuporteAgenda.h"
#include "support/customer/TClienteSuporteECommerce.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "ui_vcl/layout/TGroupBoxDinamico.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kRecusaCliente
    = u"Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"_s;
const QString kRecusaRegistro
    = u"Não é possível abrir este registro,\rpois já existe um registro sendo incluído ou editado."_s;

class TelaClienteSuporte : public TestClienteSuporte::TBaseClienteSuporte {
protected:
    void SetUp() override
    {
        TBaseClienteSuporte::SetUp();
        // A support technician's rights on the pages that ask for them.
        for (const char *modulo : { "FuncSatCliente", "FuncGeraAssinaturaAC", "FuncSetObsClienteSuporte" })
            Permitir(modulo, true);
        FTela = std::make_unique<TfCad_ClienteSuporte>();
        FTela->resize(1200, 800);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela.get()));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela.get()));
    }

    void TearDown() override
    {
        if (FTela && FTela->ClienteEmEdicao())
            FTela->Cadastro()->Cancelar();
        FTela.reset();
        TBaseClienteSuporte::TearDown();
    }

    template <class T> T *Controle(const char *pNome) const
    {
        // The pages with widgets of their own own their controls.
        const QString nome = QString::fromLatin1(pNome);
        T *controle = qobject_cast<T *>(FTela->FindComponent(nome));
        if (!controle)
            controle = FTela->findChild<T *>(nome);
        EXPECT_TRUE(controle) << pNome;
        return controle;
    }

    void EsperarControles()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !FTela->Cadastro()->DtSet()->ControlsDisabled(); }));
        QCoreApplication::processEvents();
    }

    void Clicar(const char *pBotao)
    {
        auto *botao = Controle<QAbstractButton>(pBotao);
        ASSERT_TRUE(botao && botao->isEnabled() && botao->isVisible()) << pBotao;
        QTest::mouseClick(botao, Qt::LeftButton);
        EsperarControles();
    }

    void Digitar(const char *pEdit, const QString &pTexto)
    {
        auto *edit = Controle<TPNEdit>(pEdit);
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, pTexto);
    }

    void Sair(const char *pEdit) { QTest::keyClick(Controle<QWidget>(pEdit), Qt::Key_Tab); }

    void AbrirPesquisaAvancada()
    {
        auto *caixa = Controle<TGroupBoxDinamico>("grpBox_Cadastros");
        if (!caixa->Aberto())
            QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(caixa->Aberto());
    }

    void Aba(const char *pControle, const QString &pCaption)
    {
        auto *paginas = Controle<TPNPageControl>(pControle);
        QTabBar *abas = paginas->tabBar();
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == pCaption) {
                QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(i).center());
                EsperarControles();
                ASSERT_EQ(paginas->currentIndex(), i) << pCaption.toStdString();
                return;
            }
        FAIL() << "no page " << pCaption.toStdString();
    }

    QString PaginaAtual(const char *pControle) const
    {
        auto *paginas = Controle<TPNPageControl>(pControle);
        return paginas->tabText(paginas->currentIndex());
    }

    QModelIndex Celula(int pLinha) const
    {
        auto *grade = Controle<TPNGrid>("Grd_Grade");
        int coluna = 0;
        while (coluna < grade->model()->columnCount() && grade->isColumnHidden(coluna))
            ++coluna;
        return grade->model()->index(pLinha, coluna);
    }

    void AbrirLinha(int pLinha)
    {
        auto *grade = Controle<TPNGrid>("Grd_Grade");
        ASSERT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(Celula(pLinha)).isValid(); }));
        grade->scrollTo(Celula(pLinha));
        const QPoint centro = grade->visualRect(Celula(pLinha)).center();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, centro);
        EsperarControles();
    }

    int ClienteAberto() const
    {
        return FTela->Cadastro()->DtSet()->IsEmpty() ? 0 : FTela->Cadastro()->Campo(u"ID"_s)->AsInteger();
    }

    template <class F> QString Recusa(F pAcao)
    {
        try {
            pAcao();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }

    std::unique_ptr<TfCad_ClienteSuporte> FTela;
};

// A new user: "Clientes", the CNPJ typed without punctuation, the customer opened, every
// sub-page visited, "Dados Adicionais" edited and cancelled, the opening hours and the support
// notes edited and saved.
TEST_F(TelaClienteSuporte, ANewUserFindsACustomerByItsCnpjAndLooksThroughEveryPage)
{
    AbrirPesquisaAvancada();
    Digitar("Ed_CnpjCpf", u"11222333000181"_s);
    Sair("Ed_CnpjCpf");
    EXPECT_EQ(Controle<TPNEdit>("Ed_CnpjCpf")->text(), u"11.222.333/0001-81"_s);
    Clicar("Btn_Pesquisar");
    ASSERT_EQ(Ids(*FTela->Consulta()->DtSet()), (QList<int> { 40 }));
    AbrirLinha(0);
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Principal"_s);
    EXPECT_EQ(PaginaAtual("PgCtrl_Outros"), u"End. Faturamento"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Razao")->text(), u"PADARIA ALFA"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Logradouro")->text(), u"RUA 40"_s);
    EXPECT_FALSE(Controle<TPNEdit>("DBEd_Razao")->isEnabled()) << "the master data are read-only here";

    for (const QString &pagina :
        { u"Dados Adicionais"_s, u"Sistema"_s, u"SAT"_s, u"Base Legal"_s, u"Autorização"_s, u"Equipamentos"_s,
            u"Horário Funcionamento"_s, u"Observação - Suporte"_s, u"Replicação"_s, u"End. Faturamento"_s })
        Aba("PgCtrl_Outros", pagina);
    EXPECT_EQ(Controle<TPNGrid>("DBGrd_Sistema")->model()->rowCount(), 2);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_Alias")->text(), u"pao"_s);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_IDBase")->text(), u"40"_s);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_TipoReplicacao")->text(), u"Nova"_s);

    Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
    Clicar("Btn_Editar_DadosAdicionais");
    auto *memo = Controle<TPNMemo>("DBMemo_OutrasObservacoes");
    ASSERT_TRUE(memo->isEnabled());
    memo->setFocus();
    QTest::keyClicks(memo, u"LIGAR DEPOIS"_s);
    Clicar("Btn_Cancelar_DadosAdicionais");
    EXPECT_FALSE(FTela->ClienteEmEdicao());
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_TRUE(Valor(u"select OUTRAS_OBSERVACOES from CADASTRO where ID = 40"_s).IsNull());

    Aba("PgCtrl_Outros", u"Horário Funcionamento"_s);
    Clicar("Btn_Editar_HorarioFuncionamento");
    for (const char *marca : { "DBChkBox_UtilizaHoraFunc", "DBChkBox_Segunda" }) {
        auto *caixa = Controle<QAbstractButton>(marca);
        caixa->setFocus();
        QTest::keyClick(caixa, Qt::Key_Space);
    }
    Digitar("DBEdt_HoraInicial", u"0800"_s);
    Digitar("DBEdt_HoraFinal", u"1800"_s);
    Clicar("Btn_Salvar_HorarioFuncionamento");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->ClienteEmEdicao());
    EXPECT_EQ(Valor(u"select UTILIZA_HORA_FUNC || CHK_SEGUNDA || HORA_INICIAL || '-' || HORA_FINAL from "
                    u"CADASTRO_FUNCIONAMENTO "
                    "where FK_CADASTRO = 40"_s)
                  .AsString(),
        u"SS08:00-18:00"_s);

    Aba("PgCtrl_Outros", u"Observação - Suporte"_s);
    Clicar("Btn_ObsSupEditar");
    auto *notas = Controle<TPNMemo>("DBMemo_ObservacaoSuporte");
    ASSERT_FALSE(notas->isReadOnly());
    notas->setFocus();
    QTest::keyClick(notas, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(notas, u" PREFERE WHATSAPP"_s);
    Clicar("Btn_ObsSupGravar");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->ClienteEmEdicao());
    EXPECT_TRUE(Valor(u"select CLIENTE_OBSERVACAO from CADASTRO where ID = 40"_s)
                    .AsString()
                    .endsWith(u" PREFERE WHATSAPP"_s));
}

TEST_F(TelaClienteSuporte, SavingTheAdditionalNotesWritesThemAndEndsTheEdit)
{
    FTela->GetCliente(40);
    EsperarControles();
    Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
    EXPECT_FALSE(Controle<QWidget>("Btn_Salvar_DadosAdicionais")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("Btn_Cancelar_DadosAdicionais")->isEnabled());
    Clicar("Btn_Editar_DadosAdicionais");
    auto *memo = Controle<TPNMemo>("DBMemo_OutrasObservacoes");
    memo->setFocus();
    QTest::keyClicks(memo, u"CLIENTE ABRE AS 7H"_s);
    Clicar("Btn_Salvar_DadosAdicionais");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'|').toStdString();
    EXPECT_FALSE(FTela->ClienteEmEdicao());
    EXPECT_EQ(Valor(u"select OUTRAS_OBSERVACOES from CADASTRO where ID = 40"_s).AsString(),
        u"CLIENTE ABRE AS 7H"_s);
    EXPECT_TRUE(Controle<QWidget>("Btn_Editar_DadosAdicionais")->isEnabled());
    EXPECT_FALSE(Controle<QWidget>("Btn_Salvar_DadosAdicionais")->isEnabled());
    EXPECT_FALSE(memo->isEnabled());
}

// The customer's own checks run on "Salvar": a refusal is shown and the notes stay in edit.
TEST_F(TelaClienteSuporte, ARefusedSaveKeepsTheNotesInEdit)
{
    Executar({ "update CADASTRO set REGIME_APURACAO_ICMS = null where ID = 40" });
    FTela->GetCliente(40);
    EsperarControles();
    Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
    Clicar("Btn_Editar_DadosAdicionais");
    auto *memo = Controle<TPNMemo>("DBMemo_OutrasObservacoes");
    memo->setFocus();
    QTest::keyClicks(memo, u"NAO PERDER"_s);
    Clicar("Btn_Salvar_DadosAdicionais");
    EXPECT_EQ(Perguntas, (QStringList { u"Informe o Regime de Apuração do ICMS!"_s }));
    EXPECT_TRUE(FTela->ClienteEmEdicao());
    EXPECT_EQ(memo->toPlainText(), u"NAO PERDER"_s);
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_TRUE(Controle<QWidget>("Btn_Salvar_DadosAdicionais")->isEnabled());
    Clicar("Btn_Cancelar_DadosAdicionais");
    EXPECT_FALSE(FTela->ClienteEmEdicao());
}

TEST_F(TelaClienteSuporte, FiscalUpdateIsOfferedOnlyToMultiStoreCustomers)
{
    const struct {
        int Cliente;
        bool Oferecido;
    } casos[] = { { 40, true }, { 42, false }, { 44, false } };
    for (const auto &caso : casos) {
        FTela->GetCliente(caso.Cliente);
        EsperarControles();
        Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
        EXPECT_FALSE(Controle<QWidget>("DBCmbBox_AtualizaFiscalAtivo")->isEnabled());
        Clicar("Btn_Editar_DadosAdicionais");
        EXPECT_TRUE(Controle<QWidget>("DBMemo_OutrasObservacoes")->isEnabled()) << caso.Cliente;
        EXPECT_EQ(Controle<QWidget>("DBCmbBox_AtualizaFiscalAtivo")->isEnabled(), caso.Oferecido)
            << caso.Cliente;
        for (const char *fixo : { "DBCmbBox_TipoSistema", "DBCmbBox_Replicacao", "DBCmbBox_RepFranquia",
                 "Chk_ReplConfigurada", "DBEd_UsuarioSuporte" })
            EXPECT_FALSE(Controle<QWidget>(fixo)->isEnabled()) << fixo;
        Clicar("Btn_Cancelar_DadosAdicionais");
    }
}

TEST_F(TelaClienteSuporte, WhileTheCustomerIsEditedNothingElseOpensAndTheScreenStays)
{
    FTela->GetCliente(40);
    EsperarControles();
    Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
    Clicar("Btn_Editar_DadosAdicionais");
    EXPECT_EQ(Recusa([&] { FTela->GetCliente(41); }), kRecusaCliente);
    EXPECT_EQ(Recusa([&] { FTela->GetClienteAgenda(41); }), kRecusaCliente);
    EXPECT_EQ(Recusa([&] { FTela->getRegistro(41, Variant()); }), kRecusaRegistro);
    EXPECT_EQ(ClienteAberto(), 40);
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Principal"_s);
    EXPECT_FALSE(FTela->CloseQuery());
    Clicar("Btn_Cancelar_DadosAdicionais");
    EXPECT_TRUE(FTela->CloseQuery());
}

// Another workstation changes the customer while this one looks at it.
TEST_F(TelaClienteSuporte, EveryPageChangeReloadsWhatIsNotBeingEdited)
{
    FTela->GetCliente(40);
    EsperarControles();
    Executar({ "update CADASTRO_ENDERECO set LOGRADOURO = 'RUA NOVA' where ID = 140",
        "update CADASTRO set OUTRAS_OBSERVACOES = 'DA OUTRA ESTACAO' where ID = 40" });
    Aba("PgCtrl_Cadastro", u"Agenda"_s);
    Aba("PgCtrl_Cadastro", u"Principal"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Logradouro")->text(), u"RUA NOVA"_s);
    Aba("PgCtrl_Outros", u"Dados Adicionais"_s);
    EXPECT_EQ(Controle<TPNMemo>("DBMemo_OutrasObservacoes")->toPlainText(), u"DA OUTRA ESTACAO"_s);

    Clicar("Btn_Editar_DadosAdicionais");
    auto *memo = Controle<TPNMemo>("DBMemo_OutrasObservacoes");
    memo->setFocus();
    memo->selectAll();
    QTest::keyClicks(memo, u"DIGITADO AQUI"_s);
    Executar({ "update CADASTRO_ENDERECO set LOGRADOURO = 'RUA NOVISSIMA' where ID = 140" });
    Aba("PgCtrl_Cadastro", u"E-Commerce"_s);
    Aba("PgCtrl_Cadastro", u"Principal"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_Logradouro")->text(), u"RUA NOVISSIMA"_s);
    EXPECT_EQ(FTela->Cadastro()->Campo(u"OUTRAS_OBSERVACOES"_s)->AsString(), u"DIGITADO AQUI"_s)
        << "the record in edit keeps what was typed";
    EXPECT_TRUE(FTela->ClienteEmEdicao());
}

TEST_F(TelaClienteSuporte, ACustomerWithoutGroupLeavesTheGroupRecordEmpty)
{
    FTela->GetCliente(40);
    EsperarControles();
    ASSERT_FALSE(FTela->Cad_EmpresasGrupo()->DtSet()->IsEmpty());
    EXPECT_EQ(FTela->Cad_EmpresasGrupo()->Campo(u"DESCRICAO"_s)->AsString(), u"GRUPO PAO"_s);
    FTela->GetCliente(43);
    EsperarControles();
    EXPECT_EQ(ClienteAberto(), 43);
    EXPECT_TRUE(FTela->Cad_EmpresasGrupo()->DtSet()->IsEmpty());
}

TEST_F(TelaClienteSuporte, RecordLinksOpenAKnownCodeAndRefuseAnUnknownOne)
{
    FTela->getRegistro(42, Variant());
    EsperarControles();
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Principal"_s);
    EXPECT_EQ(ClienteAberto(), 42);
    auto *logradouro = Controle<TPNEdit>("DBEd_Logradouro");
    EXPECT_TRUE(QTest::qWaitFor([logradouro] { return logradouro->text() == u"RUA 42"_s; }))
        << "the page change loads it all: " << logradouro->text().toStdString();

    auto fresca = std::make_unique<TfCad_ClienteSuporte>();
    fresca->show();
    EXPECT_EQ(Recusa([&] { fresca->getRegistro(999, Variant()); }),
        u"Não é possivel abrir este registro,\rpois não existe este código"_s);
    auto *paginas = fresca->findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), u"Principal"_s);
    EXPECT_TRUE(fresca->Consulta()->DtSet()->Active()) << "the list was opened, empty";
    EXPECT_TRUE(fresca->Consulta()->DtSet()->IsEmpty());
    EXPECT_TRUE(fresca->Cadastro()->DtSet()->IsEmpty());

    auto tipada = std::make_unique<TfCad_ClienteSuporte>();
    tipada->show();
    tipada->getRegistro(42, Variant(1));
    paginas = tipada->findChild<TPNPageControl *>(u"PgCtrl_Cadastro"_s);
    EXPECT_EQ(paginas->tabText(paginas->currentIndex()), u"Principal"_s);
    EXPECT_FALSE(tipada->Consulta()->DtSet()->Active());
    EXPECT_TRUE(tipada->Cadastro()->DtSet()->IsEmpty());
}

TEST_F(TelaClienteSuporte, TheAgendaCallLoadsTheCustomerFromEitherPage)
{
    ASSERT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Consulta"_s);
    FTela->GetClienteAgenda(41);
    EsperarControles();
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Agenda"_s);
    EXPECT_EQ(ClienteAberto(), 41);

    FTela->GetCliente(40);
    EsperarControles();
    ASSERT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Principal"_s);
    FTela->GetClienteAgenda(42);
    EsperarControles();
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Agenda"_s);
    EXPECT_EQ(ClienteAberto(), 42);
    EXPECT_EQ(FTela->EndFaturamento()->Campo(u"LOGRADOURO"_s)->AsString(), u"RUA 42"_s);
    EXPECT_EQ(Ids(*FTela->Consulta()->DtSet()), (QList<int> { 42 }));
}

TEST_F(TelaClienteSuporte, TheSimpleSearchListsActiveCustomersOnly)
{
    auto *simples = Controle<TGroupBoxDinamico>("GrpBoxDin_PesquisaSimples");
    auto *avancada = Controle<TGroupBoxDinamico>("grpBox_Cadastros");
    if (!simples->Aberto())
        QTest::mouseClick(simples, Qt::LeftButton, {}, QPoint(20, 5));
    ASSERT_TRUE(simples->Aberto());
    EXPECT_FALSE(avancada->Aberto()) << "exactly one box is open";
    EXPECT_EQ(avancada->title(), u"+ Pesquisa Avançada"_s);
    Clicar("Btn_PesquisaSimples");
    EXPECT_EQ(Ids(*FTela->Consulta()->DtSet()), (QList<int> { 40, 41, 42, 43, 44 })) << "46 is inactive";
    Digitar("ED_Consulta", u"ZETA"_s);
    QTest::keyClick(Controle<TPNEdit>("ED_Consulta"), Qt::Key_Return);
    EsperarControles();
    EXPECT_TRUE(FTela->Consulta()->DtSet()->IsEmpty()) << "the inactive ZETA stays out";

    QTest::mouseClick(avancada, Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_TRUE(avancada->Aberto());
    EXPECT_FALSE(simples->Aberto());
}

TEST_F(TelaClienteSuporte, AdvancedCriteriaAndALookupNumberThatNamesNothing)
{
    AbrirPesquisaAvancada();
    Digitar("BtnEd_GrupoEmpresa", u"999"_s);
    Sair("BtnEd_GrupoEmpresa");
    EXPECT_TRUE(Controle<TPNEdit>("BtnEd_GrupoEmpresa")->text().isEmpty()) << "a group that does not exist";
    Digitar("BtnEd_GrupoEmpresa", u"11"_s);
    Sair("BtnEd_GrupoEmpresa");
    EXPECT_EQ(Controle<TPNLabel>("Lbl_GrupoEmpresa")->text(), u"GRUPO GAMA"_s);
    Digitar("BtnEd_Sistema", u"2"_s);
    Sair("BtnEd_Sistema");
    EXPECT_EQ(Controle<TPNLabel>("Lbl_Sistema")->text(), u"NORVIA PDV"_s);
    Clicar("Btn_Pesquisar");
    EXPECT_EQ(Ids(*FTela->Consulta()->DtSet()), (QList<int> { 42 }));

    QTest::keyClick(Controle<TPNEdit>("Ed_Razao"), Qt::Key_F4);
    EsperarControles();
    EXPECT_TRUE(Controle<TPNEdit>("BtnEd_GrupoEmpresa")->text().isEmpty());
    EXPECT_TRUE(Controle<TPNLabel>("Lbl_Sistema")->text().isEmpty());
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_Status")->currentText(), u"Ativos"_s);
    EXPECT_EQ(Controle<TPNComboBox>("CmbBox_TipoAtendimento")->currentText(), u"Todos"_s);

    Digitar("Ed_Razao", u"PADARIA"_s);
    Controle<TPNComboBox>("CmbBox_TipoAtendimento")->setCurrentIndex(1);
    Clicar("Btn_Pesquisar");
    EXPECT_EQ(Ids(*FTela->Consulta()->DtSet()), (QList<int> { 40, 41 }));
}

// Typed keys are digits only, but a code can be pasted (the edit's context menu).
TEST_F(TelaClienteSuporte, APastedCodeThatIsNoNumberStopsTheSearch)
{
    AbrirPesquisaAvancada();
    auto *codigo = Controle<TPNEdit>("Ed_Codigo");
    codigo->setFocus();
    QTest::keyClicks(codigo, u"4O"_s);
    ASSERT_EQ(codigo->text(), u"4"_s) << "the letter is not typed";
    QGuiApplication::clipboard()->setText(u"O"_s);
    codigo->paste();
    ASSERT_EQ(codigo->text(), u"4O"_s);
    Clicar("Btn_Pesquisar");
    EXPECT_EQ(Perguntas, (QStringList { u"Campo Inteiro com valor inválido!"_s }));
    EXPECT_FALSE(FTela->Consulta()->DtSet()->Active());
}

// Negativated rows are light red and every other row white, with black text, selected or not.
TEST_F(TelaClienteSuporte, NegativatedCustomersArePaintedLightRedUntilReactivated)
{
    AbrirPesquisaAvancada();
    Clicar("Btn_Pesquisar");
    auto *grade = Controle<TPNGrid>("Grd_Grade");
    const auto cor = [&](int pLinha) {
        // The rows are laid out a moment after the list opens.
        EXPECT_TRUE(QTest::qWaitFor([&] { return grade->visualRect(Celula(pLinha)).isValid(); }));
        const QRect celula = grade->visualRect(Celula(pLinha));
        return grade->viewport()->grab().toImage().pixelColor(celula.right() - 2, celula.center().y());
    };
    // The list is by name: LOJA DELTA (43) first.
    ASSERT_EQ(FTela->Consulta()->DtSet()->FieldByName(u"ID"_s).AsInteger(), 43);
    EXPECT_EQ(cor(0), QColor(255, 149, 149));
    EXPECT_EQ(cor(1), QColor(Qt::white));
    grade->selectRow(1);
    EXPECT_EQ(cor(1), QColor(Qt::white)) << "the selected row keeps its colour";
    Executar({ "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) "
               "values (2, 43, '2024-02-10 10:00', 1)" });
    Clicar("Btn_Pesquisar");
    EXPECT_EQ(cor(0), QColor(Qt::white));
}

// ---- "Agenda" and "E-Commerce" ----------------------------------------------------------------

class TelaClienteSuporteECommerce : public TelaClienteSuporte {
protected:
    void SetUp() override
    {
        TelaClienteSuporte::SetUp();
        Executar({ "insert into HOSPEDAGEM_PLANO (ID, DESCRICAO, STATUS) values (1, 'PLANO 2 GB', 0)",
            "update VERSAO set DESCRICAO = 'ECM 5' where ID = 3",
            "update CADASTRO set FK_ECM_VERSAO = 3, ECM_BUILDATUAL = '5.1.7', ECM_LOJA_PRODUCAO = 1, "
            "ECM_JSON_ETAPAS = '{\"etapas\": [{\"nome\": \"Contratação\", \"status\": \"0\"}, "
            "{\"nome\": \"Configuração\", \"status\": \"0\"}, {\"nome\": \"Publicação\", \"status\": "
            "\"1\"}]}' "
            "where ID = 40",
            "update CADASTRO set ECM_LOJA_PRODUCAO = 0, ECM_JSON_ETAPAS = '{\"etapas\": 5}' where ID = 42",
            "insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, FK_HOSPEDAGEM_PLANO, USUARIO_PAINEL, STATUS, "
            "DATA_INATIVACAO, TOTAL_DISCO_USADO_MB, TOTAL_DISCO_MB, FK_SERVIDOR, EMAIL_RECUPERACAO) values "
            "(1, 40, 1, 'alfa', 0, '2024-05-01', 512, 2048, 1, 'ti@alfa.com')",
            "insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, FK_HOSPEDAGEM_PLANO, USUARIO_PAINEL, STATUS, "
            "DATA_INATIVACAO, TOTAL_DISCO_USADO_MB, TOTAL_DISCO_MB) values "
            "(2, 41, 1, 'beta', 1, '2024-05-01', 1, 3)",
            "insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, FK_HOSPEDAGEM_PLANO, STATUS, "
            "TOTAL_DISCO_USADO_MB, "
            "TOTAL_DISCO_MB) values (3, 42, 1, 0, 1700, 0)",
            "insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, FK_HOSPEDAGEM_PLANO, STATUS, "
            "TOTAL_DISCO_USADO_MB, "
            "TOTAL_DISCO_MB) values (4, 44, 99, 0, 10, 20)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (1, 'CORREIOS', 1)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (2, 'PIX', 2)",
            "insert into ECM_MODULO (ID, NOME_MODULO, TIPO_MODULO) values (3, 'BANNER', 0)",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS) values (1, 40, 1, 1)",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS) values (2, 40, 2, 0)",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS) values (3, 40, 3, 1)",
            "insert into ECM_CADASTRO_MODULOS (ID, FK_CADASTRO, FK_ECM_MODULO, STATUS) values (4, 41, 2, "
            "1)" });
    }

    void AbrirECommerce(int pCliente)
    {
        FTela->GetCliente(pCliente);
        EsperarControles();
        Aba("PgCtrl_Cadastro", u"E-Commerce"_s);
    }

    QString Disco() const
    {
        const TClienteSuporteECommerce *pagina = FTela->PaginaECommerce();
        return pagina->Lbl_UsoDisco->text() + u'|'
            + (pagina->PrgBar_UsoDisco->isVisibleTo(FTela.get())
                    ? QString::number(pagina->PrgBar_UsoDisco->value())
                    : u"-"_s)
            + u'|' + pagina->Lbl_PercentualDisco->text();
    }

    QList<TFormaEtapa *> Formas(const QString &pPrefixo) const
    {
        QList<TFormaEtapa *> formas;
        for (int i = 0;; ++i) {
            auto *forma = FTela->PaginaECommerce()->Pnl_Etapas->findChild<TFormaEtapa *>(
                pPrefixo + QString::number(i));
            if (!forma)
                return formas;
            formas << forma;
        }
    }

    int Modulos() const { return Controle<TPNGrid>("DBGrid_Modulos")->model()->rowCount(); }

    void Escolher(const char *pCombo, int pVezes)
    {
        auto *combo = Controle<QComboBox>(pCombo);
        combo->setFocus();
        for (int i = 0; i < pVezes; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
};

TEST_F(TelaClienteSuporteECommerce, TheHostingShowsItsDiskUseAndOnlyAnInactiveOnesDeactivationDate)
{
    struct TCaso {
        int Cliente;
        const char *Disco;
        const char *Inativacao;
        const char *Status;
    } casos[] = {
        { 40, "512 MB / 2.048 MB|25|25%", "", "Ativo" },
        { 41, "1 MB / 3 MB|33|33%", "01/05/2024", "Inativo" },
        // Without a quota the share is undefined: the megabytes used alone.
        { 42, "1.700 MB|-|", "", "Ativo" },
        // A hosting on a plan that does not exist is not listed.
        { 44, "0 MB / 0 MB|0|0%", "", "" },
        { 43, "0 MB / 0 MB|0|0%", "", "" },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Cliente);
        AbrirECommerce(caso.Cliente);
        Perguntas.clear();
        EXPECT_EQ(Disco(), QString::fromUtf8(caso.Disco));
        const QString inativacao = Controle<TPNEdit>("DBEd_DataInativacao")->text();
        if (*caso.Inativacao)
            EXPECT_TRUE(inativacao.startsWith(QString::fromUtf8(caso.Inativacao)))
                << inativacao.toStdString();
        else
            EXPECT_TRUE(inativacao.isEmpty()) << inativacao.toStdString();
        EXPECT_EQ(Controle<TPNComboBox>("DBCmbBox_StatusHospedagem")->currentText(),
            QString::fromUtf8(caso.Status));
    }
    AbrirECommerce(40);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_LkpHospedagem")->text(), u"PLANO 2 GB"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_LkpVersao")->text(), u"ECM 5"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_BuildAtual")->text(), u"5.1.7"_s);
    EXPECT_EQ(Controle<TPNEdit>("DBEd_LkpServidor")->text(), u"SERVIDOR SUL"_s);
    EXPECT_EQ(Controle<TPNLabel>("DBLbl_LojaProducao")->text(), u"Loja Em Produção"_s);
    EXPECT_FALSE(Controle<TPNEdit>("DBEd_UsuarioPainel")->isEnabled());
}

TEST_F(TelaClienteSuporteECommerce, TheStagesDrawTwoGreenCirclesAGreenAndAWhiteBarAndAWhiteThirdCircle)
{
    AbrirECommerce(40);
    const int passo = TClienteSuporteECommerce::Passo(FTela->screen()->geometry().width());
    const QList<TFormaEtapa *> circulos = Formas(u"Shp_Etapa"_s);
    const QList<TFormaEtapa *> barras = Formas(u"Shp_Barra"_s);
    ASSERT_EQ(circulos.size(), 3);
    ASSERT_EQ(barras.size(), 2);
    const QColor verde(50, 205, 50);
    const QColor cores[] = { verde, verde, Qt::white };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(circulos[i]->geometry(), QRect(passo * i + 30, 20, 30, 30));
        EXPECT_EQ(circulos[i]->Cor(), cores[i]);
        auto *rotulo = FTela->PaginaECommerce()->Pnl_Etapas->findChild<TPNLabel *>(
            u"Lbl_Etapa"_s + QString::number(i));
        ASSERT_TRUE(rotulo);
        EXPECT_EQ(rotulo->geometry(), QRect(passo * i, 55, 90, 60));
    }
    EXPECT_EQ(FTela->PaginaECommerce()->Pnl_Etapas->findChild<TPNLabel *>(u"Lbl_Etapa1"_s)->text(),
        u"Configuração"_s);
    EXPECT_EQ(barras[0]->geometry(), QRect(52, 34, passo + 5, 5));
    EXPECT_EQ(barras[1]->geometry(), QRect(passo + 52, 34, passo + 5, 5));
    EXPECT_EQ(barras[0]->Cor(), verde);
    EXPECT_EQ(barras[1]->Cor(), QColor(Qt::white));
    // The bars lie behind the circles.
    const QObjectList filhos = FTela->PaginaECommerce()->Pnl_Etapas->children();
    EXPECT_LT(filhos.indexOf(barras[1]), filhos.indexOf(circulos[1]));
    EXPECT_EQ(TClienteSuporteECommerce::Passo(1280), 95);
    EXPECT_EQ(TClienteSuporteECommerce::Passo(1024), 85);

    AbrirECommerce(41);
    EXPECT_TRUE(FTela->PaginaECommerce()->Pnl_Etapas->children().isEmpty())
        << "no stage text: an empty strip";
    EXPECT_TRUE(FTela->Json().isEmpty());
}

TEST_F(TelaClienteSuporteECommerce, AStageTextOfAnotherShapeIsReportedAndDrawsNothing)
{
    AbrirECommerce(42);
    EXPECT_TRUE(Perguntas.join(u'|').contains(u"As etapas do e-commerce não estão no formato esperado"_s))
        << Perguntas.join(u'|').toStdString();
    EXPECT_TRUE(Formas(u"Shp_Etapa"_s).isEmpty());
}

TEST_F(TelaClienteSuporteECommerce, TheModuleListFollowsTheStatusAndTypeCombos)
{
    AbrirECommerce(40);
    Aba("PgCtrl_ECommerce", u"Módulos"_s);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_StatusModulo")->currentText(), u"Habilitado"_s);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_TipoModulo")->currentIndex(), -1);
    EXPECT_EQ(Modulos(), 2);
    Escolher("CmbBox_StatusModulo", 1);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_StatusModulo")->currentText(), u"Todos"_s);
    EXPECT_EQ(Modulos(), 3) << "Todos with no type lists every module of the customer";
    Escolher("CmbBox_TipoModulo", 3);
    EXPECT_EQ(Controle<QComboBox>("CmbBox_TipoModulo")->currentText(), u"Pagamento"_s);
    ASSERT_EQ(Modulos(), 1);
    auto *grade = Controle<TPNGrid>("DBGrid_Modulos");
    const int nome = TPNGridDataLink::De(grade)->ColunaDoCampo(u"NOME_MODULO"_s);
    EXPECT_EQ(grade->model()->index(0, nome).data().toString(), u"PIX"_s);
}

TEST_F(TelaClienteSuporteECommerce, TheAgendaPageListsTheUsersAppointmentsAndSetsOtherCustomersApart)
{
    Executar({ "insert into AGENDA (ID, CAPTION, FK_CADASTRO, FK_EMPRESA, STATE, START_AGE, FINISH, OPTIONS) "
               "values "
               "(1, 'Ligar Alfa', 40, 1, 0, current_date + time '10:00', current_date + time '11:00', 1)",
        "insert into AGENDA (ID, CAPTION, FK_CADASTRO, FK_EMPRESA, STATE, START_AGE, FINISH, OPTIONS) values "
        "(2, 'Ligar Beta', 41, 1, 0, current_date + time '14:00', current_date + time '15:00', 1)" });
    FTela->GetClienteAgenda(40);
    EsperarControles();
    EXPECT_EQ(PaginaAtual("PgCtrl_Cadastro"), u"Agenda"_s);
    TClienteSuporteAgenda *agenda = FTela->PaginaAgenda();
    EXPECT_TRUE(agenda->cxSchd_Agenda->isEnabled());
    EXPECT_EQ(agenda->cxSchd_Agenda->DiasSelecionados(), QList<QDate>({ QDate::currentDate() }));
    EXPECT_EQ(Ids(*FTela->Agenda()->Query()), QList<int>({ 1, 2 }));
    QTest::mouseClick(agenda->RzButton3, Qt::LeftButton);
    EXPECT_EQ(Ids(*FTela->Agenda()->Query()), QList<int>({ 1 }));
    QTest::mouseClick(agenda->Btn_AgendaHoje, Qt::LeftButton);
    for (const TSchedulerEvento &evento : agenda->cxSchd_Agenda->Armazenamento()->Eventos())
        EXPECT_EQ(agenda->cxSchd_Agenda->Aparencia(evento).Transparente, evento.ID.AsInteger() == 2);
}

} // namespace
