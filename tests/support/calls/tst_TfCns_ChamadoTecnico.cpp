// "Consulta de Chamados Tecnicos" as a user searches it on an embedded database: the filters,
// the row colours, the names of typed codes and the read-only pages of a call.

#include "TelaChamadoTeste.h"

#include "data/dataset/TField.h"
#include "support/calls/TfCns_ChamadoTecnico.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class ConsultaChamados : public TTelaChamadoTeste {
protected:
    void SetUp() override
    {
        TTelaChamadoTeste::SetUp();
        FBug = Gravado(kAna, 8, u"2026-03-02 08:00:00"_s);
        FSugestao = Gravado(kAna, 9, u"2026-03-10 08:00:00"_s);
        Executar(u"update CHAMADO_TECNICO set TIPO = 1 where ID = %1"_s.arg(FSugestao));
        FSuporte = Gravado(kAna, 1, u"2026-03-20 08:00:00"_s);
        Executar(u"update CHAMADO_TECNICO set TIPO = 2 where ID = %1"_s.arg(FSuporte));
        FTela = Abrir<TfCns_ChamadoTecnico>();
    }
    void TearDown() override
    {
        FTela.reset();
        TTelaChamadoTeste::TearDown();
    }

    QStringList Codigos() const
    {
        QStringList codigos;
        for (int linha = 0; linha < Linhas(FTela->DBGrd_Consulta); ++linha)
            codigos << FTela->DBGrd_Consulta->model()->index(linha, 0).data().toString();
        return codigos;
    }

    // The background the grid paints row pLinha with, as a person sees it.
    QColor Fundo(const QImage &pImagem, int pLinha) const
    {
        const QRect celula
            = FTela->DBGrd_Consulta->visualRect(FTela->DBGrd_Consulta->model()->index(pLinha, 0));
        return pImagem.pixelColor(celula.right() - 2, celula.center().y());
    }

    int FBug = 0;
    int FSugestao = 0;
    int FSuporte = 0;
    std::unique_ptr<TfCns_ChamadoTecnico> FTela;
};

TEST_F(ConsultaChamados, TheDepartmentFilterListsBugsOrSuggestionsAndSupportCallsOnlyUnderTodos)
{
    EXPECT_EQ(FTela->Caption(), u"Consulta de Chamados Tecnicos"_s);
    QStringList dptos;
    for (int i = 0; i < FTela->CmbBox_Tipo->count(); ++i)
        dptos << FTela->CmbBox_Tipo->itemText(i);
    EXPECT_EQ(dptos, (QStringList { u"Teste"_s, u"Requisitos"_s, u"Todos"_s }));
    const struct {
        QString Dpto;
        QStringList Codigos;
    } casos[] = {
        { u"Teste"_s, { QString::number(FBug) } },
        { u"Requisitos"_s, { QString::number(FSugestao) } },
        { u"Todos"_s, { QString::number(FSuporte), QString::number(FSugestao), QString::number(FBug) } },
    };
    for (const auto &caso : casos) {
        Escolher(FTela->CmbBox_Tipo, caso.Dpto);
        ASSERT_TRUE(Pesquisar(*FTela, int(caso.Codigos.size()))) << caso.Dpto.toStdString();
        EXPECT_EQ(Codigos(), caso.Codigos) << caso.Dpto.toStdString();
    }
}

TEST_F(ConsultaChamados, OneDateFilledAppliesNoDateFilterAndBothFilterThePeriod)
{
    Digitar(FTela->MskEd_Inicial, u"01032026"_s);
    ASSERT_TRUE(Pesquisar(*FTela, 3)) << "one date alone filters nothing";
    Digitar(FTela->MskEd_Final, u"05032026"_s);
    ASSERT_TRUE(Pesquisar(*FTela, 1));
    EXPECT_EQ(Codigos(), QStringList { QString::number(FBug) });
    QTest::keyClick(FTela.get(), Qt::Key_F4);
    EXPECT_EQ(Linhas(FTela->DBGrd_Consulta), 0);
    EXPECT_EQ(FTela->MskEd_Inicial->TextoMascarado().trimmed(), u"/  /"_s);
    ASSERT_TRUE(Pesquisar(*FTela, 3));
}

TEST_F(ConsultaChamados, AnUnknownCustomerIdClearsTheEditAndItsLabelAndAKnownOneShowsTheName)
{
    Executar(u"update CADASTRO set CHK_CLIENTE = 'S' where ID = 500"_s);
    Digitar(FTela->BtnEd_Cliente, u"500"_s);
    QTest::keyClick(FTela->BtnEd_Cliente, Qt::Key_Tab);
    EXPECT_EQ(FTela->Lbl_Cliente->text(), u"BOM PRECO"_s);
    Digitar(FTela->BtnEd_Cliente, u"9999"_s);
    QTest::keyClick(FTela->BtnEd_Cliente, Qt::Key_Tab);
    EXPECT_TRUE(FTela->BtnEd_Cliente->text().isEmpty());
    EXPECT_TRUE(FTela->Lbl_Cliente->text().isEmpty());
}

TEST_F(ConsultaChamados, RowsArePaintedByStateAndAClosedCallWaitingForTheRequesterIsFechado)
{
    Executar(u"update CHAMADO_TECNICO set SITUACAO = 0 where ID = %1"_s.arg(FSugestao));
    Executar(u"update CHAMADO_TECNICO set SITUACAO = 0, STATUS = 1 where ID = %1"_s.arg(FSuporte));
    ASSERT_TRUE(Pesquisar(*FTela, 3));
    ASSERT_EQ(Codigos(),
        (QStringList { QString::number(FSuporte), QString::number(FSugestao), QString::number(FBug) }));
    FTela->DBGrd_Consulta->clearSelection();
    const QImage imagem = FTela->DBGrd_Consulta->viewport()->grab().toImage();
    EXPECT_EQ(Fundo(imagem, 0), TTelaChamadoTecnico::kCorFechado);
    EXPECT_EQ(Fundo(imagem, 1), TTelaChamadoTecnico::kCorAguardandoSolicitante);
    EXPECT_EQ(Fundo(imagem, 2), TTelaChamadoTecnico::kCorAguardandoDepartamento);
}

TEST_F(ConsultaChamados, ADoubleClickShowsTheCallReadOnlyAndTheConversationIsEmptyWithoutMessages)
{
    ASSERT_TRUE(Pesquisar(*FTela, 3));
    DuploClique(FTela->DBGrd_Consulta, Selecionar(*FTela, FBug));
    ASSERT_EQ(FTela->PgCtrl_Cadastro->currentWidget(), FTela->TbSht_Principal);
    EXPECT_TRUE(QTest::qWaitFor([this] { return FTela->DBLbl_ID->text() == QString::number(FBug); }))
        << "the bound controls show the call once their batch has run";
    EXPECT_EQ(FTela->DBEd_Descricao->text(), u"CHAMADO %1"_s.arg(FBug));
    for (QWidget *campo : std::initializer_list<QWidget *> {
             FTela->DBBtnEd_Cliente, FTela->DBEd_Descricao, FTela->DBEd_Contato, FTela->DBCmbBox_Tipo })
        EXPECT_FALSE(campo->isEnabled()) << campo->objectName().toStdString();
    EXPECT_TRUE(FTela->DBMm_Solicitacao->isReadOnly());
    Aba(*FTela, FTela->TbSht_Interacao);
    EXPECT_TRUE(FTela->ScrBox_Interacao->widget()->findChildren<TPNPanel *>().isEmpty());

    Interacao(FBug, kAna, u"2026-03-02 09:00:00"_s, u"Pode mandar o XML?"_s);
    Aba(*FTela, FTela->TbSht_Principal);
    Aba(*FTela, FTela->TbSht_Interacao);
    QStringList textos;
    for (TPNLabel *rotulo : FTela->ScrBox_Interacao->widget()->findChildren<TPNLabel *>())
        textos << rotulo->text();
    EXPECT_TRUE(textos.contains(u"Pode mandar o XML?"_s)) << textos.join(u'|').toStdString();
    Aba(*FTela, FTela->TbSht_Tarefa);
    EXPECT_EQ(FTela->TarefaMostrada(), 0);
}

} // namespace
