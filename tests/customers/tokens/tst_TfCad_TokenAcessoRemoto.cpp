#include "../../lookup/catalogue/tst_CatalogoBanco.h"
#include "TelaTokenTeste.h"

#include "customers/tokens/TCad_TokenAcessoRemoto.h"
#include "customers/tokens/TfCad_TokenAcessoRemoto.h"
#include "ui_vcl/toolkit/TPNDataLink.h"

using TestToken::TBaseTela;
using namespace Qt::StringLiterals;

namespace {

class TelaCadastroToken : public TBaseTela<TfCad_TokenAcessoRemoto> {
protected:
    void SetUp() override
    {
        TBaseTela::SetUp();
        Conceder(TSysPermicao::SysPerc_Sim);
        Abrir();
    }

    static void Conceder(TSysPermicao pDireito)
    {
        GSysCfg().Usuario(8).PermissaoLista.insert(
            u"TFCAD_TOKENACESSOREMOTO"_s, { TSysPermicao::SysPerc_Sim, pDireito, pDireito, pDireito });
    }

    bool ControlesParados() const override
    {
        return FTela->Cadastro()->DtSet()->ControlsDisabled() || FTela->Item()->DtSet()->ControlsDisabled();
    }

    // "Sistema=Tipo" of each row as the grid shows it.
    QStringList Grade()
    {
        auto *grade = Controle<TPNGrid>("Grd_Sistemas");
        const TPNGridDataLink *link = TPNGridDataLink::De(grade);
        int sistema = -1;
        int tipo = -1;
        for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
            if (const TField *campo = link->CampoDaColuna(coluna); campo && !grade->isColumnHidden(coluna))
                (campo->FieldName() == u"TIPO"_s ? tipo : sistema) = coluna;
        QStringList linhas;
        for (int linha = 0; linha < grade->model()->rowCount(); ++linha)
            linhas << grade->model()->index(linha, sistema).data().toString() + u'='
                    + grade->model()->index(linha, tipo).data().toString();
        return linhas;
    }

    void Pesquisar(const char *pCliente)
    {
        DigitarESair("Ed_Cliente", QString::fromLatin1(pCliente));
        Clicar("BtBtn_Pesquisar");
    }

    void Cancelar()
    {
        Respostas << true;
        Clicar("Btn_Cancelar");
        EXPECT_FALSE(FTela->EmEdicao());
    }
};

TEST_F(TelaCadastroToken, IssuingATokenForACustomerWithOneSystemOpened)
{
    EXPECT_EQ(FTela->windowTitle(), u"Acesso Remoto - Cadastro de Código de Liberação"_s);
    Sortear({ u"t0k3n"_s });
    Clicar("Btn_Novo");
    ASSERT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Texto("DBEd_Token"), u"t0k3n"_s);
    EXPECT_TRUE(Controle<TPNEdit>("DBEd_Token")->isReadOnly());
    EXPECT_EQ(Texto("DBLbl_Usuario"), u"ANA"_s);
    EXPECT_FALSE(Controle<TPNEdit>("DBEd_BaseCentral")->isEnabled());
    EXPECT_FALSE(Controle<TPNEdit>("DBEd_BaseSatelite")->isEnabled());
    DigitarESair("DBBtnEd_Cliente", u"20"_s);
    EXPECT_EQ(Texto("DBLbl_Cliente"), u"BOA VISTA"_s);
    EXPECT_EQ(Texto("DBLbl_BaseCentral"), u"CENTRAL SP"_s);
    EXPECT_EQ(Texto("DBEd_BaseSatelite"), u"7"_s);
    EXPECT_EQ(Texto("DBLbl_BaseSatelite"), u"LOJA BOA VISTA"_s);
    ASSERT_EQ(Grade(), (QStringList { u"NORVIA ERP=Sem Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
    DuploClique("Grd_Sistemas", 0);
    EXPECT_EQ(Grade(), (QStringList { u"NORVIA ERP=Com Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
    DigitarESair("DBEd_Descricao", u"caixa central"_s);
    EXPECT_EQ(Texto("DBEd_Descricao"), u"CAIXA CENTRAL"_s);
    Clicar("Btn_Gravar");
    ASSERT_FALSE(FTela->EmEdicao()) << Perguntas.join(u"|"_s).toStdString();
    const int id = Valor(u"select ID from CADASTRO_TOKEN_ACRMT where TOKEN = 't0k3n'"_s).AsInteger();
    EXPECT_EQ(Valor(u"select DESCRICAO || '/' || FK_CADASTRO || '/' || FK_BASE_CENTRAL || '/' || FK_USUARIO "
                    "from CADASTRO_TOKEN_ACRMT where ID = "_s
                  + QString::number(id))
                  .AsString(),
        u"CAIXA CENTRAL/20/5/8"_s);
    EXPECT_EQ(ItensGravados(id), u"1:0 2:1"_s);
    EXPECT_EQ(Ids(*FTela->Cns_Token()->DtSet()), (QList<int> { id }));
}

TEST_F(TelaCadastroToken, SavingAsksForTheDescriptionFirstAndThenForTheCustomer)
{
    Sortear({ u"t0k3n"_s });
    Clicar("Btn_Novo");
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Perguntas.value(0), u"Digite a descrição!"_s);
    DigitarESair("DBEd_Descricao", u"CAIXA"_s);
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_EQ(Perguntas.value(1), u"Selecione o Cliente!"_s);
    Respostas << false;
    Clicar("Btn_Cancelar");
    EXPECT_EQ(Perguntas.value(2), u"Deseja realmente cancelar a inclusão/edição do token?"_s);
    EXPECT_TRUE(FTela->EmEdicao());
    Cancelar();
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_ACRMT"_s).AsInteger(), 2);
}

TEST_F(TelaCadastroToken, ADoubleClickChangesTheAccessOnlyWhileEditing)
{
    Pesquisar("20");
    ASSERT_EQ(Ids(*FTela->Cns_Token()->DtSet()), (QList<int> { 1 }));
    DuploClique("Grd_Grade", 0);
    ASSERT_EQ(Grade(), (QStringList { u"NORVIA ERP=Com Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
    DuploClique("Grd_Sistemas", 0);
    DuploClique("Grd_Sistemas", 1);
    EXPECT_EQ(Grade(), (QStringList { u"NORVIA ERP=Com Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    DuploClique("Grd_Sistemas", 1);
    EXPECT_EQ(Grade(), (QStringList { u"NORVIA ERP=Com Acesso"_s, u"NORVIA PDV=Com Acesso"_s }));
    Clicar("Btn_Gravar");
    ASSERT_FALSE(FTela->EmEdicao()) << Perguntas.join(u"|"_s).toStdString();
    EXPECT_EQ(ItensGravados(1), u"1:0 2:0"_s);
}

TEST_F(TelaCadastroToken, TheFilterCodesNameTheirRecordOrAreCleared)
{
    const struct {
        const char *Edit;
        const char *Rotulo;
        const char *Digitado;
        const char *Nome;
    } casos[] = {
        { "Ed_Cliente", "Lbl_Cliente", "999", "" },
        { "Ed_Cliente", "Lbl_Cliente", "22", "" },
        { "Ed_Cliente", "Lbl_Cliente", "20", "BOA VISTA" },
        { "Ed_Grupo", "Lbl_Grupo", "77", "" },
        { "Ed_Grupo", "Lbl_Grupo", "5", "GRUPO SUL" },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        DigitarESair(caso.Edit, QString::fromLatin1(caso.Digitado));
        EXPECT_EQ(Texto(caso.Rotulo), QString::fromLatin1(caso.Nome));
        EXPECT_EQ(Texto(caso.Edit), QString::fromLatin1(*caso.Nome ? caso.Digitado : ""));
    }
    Clicar("BtBtn_Pesquisar");
    EXPECT_EQ(Ids(*FTela->Cns_Token()->DtSet()), (QList<int> { 1 }));
    QTest::keyClick(Controle<TPNEdit>("Ed_Cliente"), Qt::Key_F4);
    for (const char *controle : { "Ed_Cliente", "Lbl_Cliente", "Ed_Grupo", "Lbl_Grupo" })
        EXPECT_EQ(Texto(controle), QString()) << controle;
    DigitarESair("Ed_Token", u"x9y8w"_s);
    EXPECT_EQ(Texto("Ed_Token"), u"X9Y8W"_s);
    Clicar("BtBtn_Pesquisar");
    EXPECT_EQ(Ids(*FTela->Cns_Token()->DtSet()), (QList<int> { 2 }));
}

// The code column holds ten characters: what is typed past them is not taken, and the search
// runs without a database error.
TEST_F(TelaCadastroToken, TheTokenFilterTakesNoMoreThanTheCodeColumnHolds)
{
    Digitar("Ed_Token", u"x9y8w1234567890"_s);
    EXPECT_EQ(Texto("Ed_Token"), u"X9Y8W12345"_s);
    Clicar("BtBtn_Pesquisar");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_TRUE(Ids(*FTela->Cns_Token()->DtSet()).isEmpty());
}

TEST_F(TelaCadastroToken, DeletingAsksFirstAndAFailedDeleteIsOnlyReported)
{
    Pesquisar("21");
    Respostas << false;
    Clicar("Btn_Excluir");
    EXPECT_EQ(Perguntas.value(0), u"Deseja realmente excluir o token de acesso?"_s);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_ACRMT where ID = 2"_s).AsInteger(), 1);
    Respostas << true;
    Clicar("Btn_Excluir");
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_ACRMT where ID = 2"_s).AsInteger(), 0);
    EXPECT_EQ(Valor(u"select count(*) from CADASTRO_TOKEN_ACRMT_IT where FK_TOKEN = 2"_s).AsInteger(), 0);

    // Another workstation deleted the token shown here first.
    Perguntas.clear();
    Pesquisar("20");
    DuploClique("Grd_Grade", 0);
    Executar({ "delete from CADASTRO_TOKEN_ACRMT where ID = 1" });
    Respostas << true;
    Clicar("Btn_Excluir");
    EXPECT_TRUE(Perguntas.contains(u"O token não pode ser excluído."_s))
        << Perguntas.join(u"|"_s).toStdString();
    EXPECT_FALSE(FTela->EmEdicao());
}

// F5 in a code edit opens its lookup; the chosen key fills the edit and what follows from it.
TEST_F(TelaCadastroToken, F5OffersTheSystemsCustomersAndTheGroupsAndFillsTheChoice)
{
    TestCatalogo::TCaptura captura;
    captura.Responder(Variant(5));
    auto *grupo = Controle<TPNEdit>("Ed_Grupo");
    grupo->setFocus();
    QTest::keyClick(grupo, Qt::Key_F5);
    ASSERT_EQ(captura.Vistas.size(), 1);
    EXPECT_EQ(Texto("Ed_Grupo"), u"5"_s);
    EXPECT_EQ(Texto("Lbl_Grupo"), u"GRUPO SUL"_s);

    Sortear({ u"t0k3n"_s });
    Clicar("Btn_Novo");
    captura.Responder(Variant(20));
    auto *cliente = Controle<TPNEdit>("DBBtnEd_Cliente");
    ASSERT_TRUE(QTest::qWaitFor([cliente] { return cliente->hasFocus(); }));
    QTest::keyClick(cliente, Qt::Key_F5);
    EsperarControles();
    ASSERT_EQ(captura.Vistas.size(), 2);
    QStringList oferecidos = TestCatalogo::Valores(FCaminho, captura.Ultima().SQL(), u"ID"_s);
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList { u"20"_s, u"21"_s })) << "22 is no systems customer";
    EXPECT_EQ(FTela->Cadastro()->Campo(u"FK_CADASTRO"_s)->AsInteger(), 20);
    EXPECT_EQ(Texto("DBLbl_Cliente"), u"BOA VISTA"_s);
    EXPECT_EQ(Grade(), (QStringList { u"NORVIA ERP=Sem Acesso"_s, u"NORVIA PDV=Sem Acesso"_s }));
    Cancelar();
}

// Two workstations on one token: the other one renames it while this screen edits it.
TEST_F(TelaCadastroToken, AnotherWorkstationsChangeIsNotOverwritten)
{
    Pesquisar("20");
    Clicar("Btn_Editar");
    ASSERT_TRUE(FTela->EmEdicao());
    Executar({ "update CADASTRO_TOKEN_ACRMT set DESCRICAO = 'MATRIZ (OUTRA ESTACAO)' where ID = 1" });
    DigitarESair("DBEd_Descricao", u"MATRIZ DESTA ESTACAO"_s);
    Clicar("Btn_Gravar");
    EXPECT_TRUE(FTela->EmEdicao());
    EXPECT_TRUE(Perguntas.contains(TAbsDtSet::MensagemRegistroAlterado()))
        << Perguntas.join(u"|"_s).toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO from CADASTRO_TOKEN_ACRMT where ID = 1"_s).AsString(),
        u"MATRIZ (OUTRA ESTACAO)"_s);
    Cancelar();
}

TEST_F(TelaCadastroToken, TheAccessTypeCellsWearTheirLegendColours)
{
    Pesquisar("20");
    DuploClique("Grd_Grade", 0);
    auto *grade = Controle<TPNGrid>("Grd_Sistemas");
    grade->clearSelection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grade->isVisible() && grade->model()->rowCount() == 2; }));
    int tipo = -1;
    for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna)
        if (const TField *campo = TPNGridDataLink::De(grade)->CampoDaColuna(coluna);
            campo && campo->FieldName() == u"TIPO"_s)
            tipo = coluna;
    ASSERT_GE(tipo, 0);
    const QImage imagem = grade->viewport()->grab().toImage();
    const auto cor = [&](int pLinha) {
        const QRect celula = grade->visualRect(grade->model()->index(pLinha, tipo));
        return QColor(imagem.pixel(celula.left() + 3, celula.center().y()));
    };
    EXPECT_EQ(cor(0), TfCad_TokenAcessoRemoto::CorComAcesso);
    EXPECT_EQ(cor(1), TfCad_TokenAcessoRemoto::CorSemAcesso);
}

} // namespace
