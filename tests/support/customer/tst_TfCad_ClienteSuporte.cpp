// The support customer screen, driven as a technician drives it, on an embedded database.

#include "ClienteSuporteTeste.h"

#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Cliente.h"
#include "customers/TCad_EmpresasGrupo.h"
#include "customers/TCns_ClienteReplicacao.h"
#include "data/TAbsDtSet.h"
#include "support/customer/TCns_ClienteSuporte.h"
#include "support/customer/TfCad_ClienteSuporte.h"
#include "support/tickets/TCns_ClienteSuporte.h"
#include "ui/vcl/layout/TGroupBoxDinamico.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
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

} // namespace
