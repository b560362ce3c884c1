// The one-step task entry on an embedded database: one save writes the task in status 4 with
// one approved item, one hand-over row to the chosen developer (alerted once), its attachments
// and references; a refused or failing save writes nothing and leaves the entry for a retry.

#include "TarefaTeste.h"

#include "data/TPN_Anexo.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "development/tasks/TCad_TarefaSimplificada.h"

using namespace Qt::StringLiterals;

namespace {

class TarefaSimplificada : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FEntrada = std::make_unique<TCad_TarefaSimplificada>();
        FEntrada->Incluir();
        E("TR_FK_CLIENTE").SetAsInteger(500);
        E("TR_FK_VERSAO").SetAsInteger(20);
        E("TR_FK_PROJETO").SetAsInteger(1);
        E("TR_FK_SISTEMA").SetAsInteger(10);
        E("TR_FK_EQUIPE").SetAsInteger(1);
        E("TR_ASSUNTO").SetAsString(u"NOVO RELATORIO DE VENDAS"_s);
        E("TI_DESCRICAO_SOLICITACAO").SetAsString(u"Relatório por vendedor"_s);
        E("TQ_LKP_DESENVOLVEDOR").SetAsString(u"PEDRO"_s);
        E("TQ_FK_DESENVOLVEDOR").SetAsInteger(kPedro);
    }

    TField &E(const char *pNome) { return FEntrada->FDtSet->FieldByName(QString::fromLatin1(pNome)); }

    void Anexar(const QString &pArquivo)
    {
        FEntrada->IncluirAnexo();
        FEntrada->FDtSetAnexos->FieldByName(u"TA_MOMENTO_ORIGEM"_s).SetAsInteger(0);
        FEntrada->NewFile(pArquivo);
        FEntrada->GravarAnexo();
    }

    void Referenciar(int pTarefa, const QString &pDescricao)
    {
        FEntrada->IncluirTarefaReferenciada();
        FEntrada->FDtSetTarefaReferenciada->FieldByName(u"FK_TAREFA_REFERENCIADA"_s).SetAsInteger(pTarefa);
        FEntrada->FDtSetTarefaReferenciada->FieldByName(u"DESCRICAO"_s).SetAsString(pDescricao);
        FEntrada->GravarTarefaReferenciada();
    }

    int NovaTarefa() { return Valor(u"select max(ID) from TAREFA"_s).AsInteger(); }

    std::unique_ptr<TCad_TarefaSimplificada> FEntrada;
};

TEST_F(TarefaSimplificada, UmaEntradaNovaTrazOsPadroes)
{
    EXPECT_EQ(E("TR_FK_USUARIO").AsInteger(), kUsuario);
    EXPECT_FALSE(E("TR_LKP_USUARIO").AsString().isEmpty());
    EXPECT_EQ(E("TR_STATUS").Text(), u"Análise Aprovada"_s);
    EXPECT_EQ(E("TR_TIPO").Text(), u"Nova Função"_s);
    EXPECT_EQ(E("DIFICULDADE_ESTIMADA").AsInteger(), 1);
    EXPECT_EQ(E("REUNIAO_VERSAO").Text(), u"Não"_s);
    EXPECT_EQ(E("TR_IMPACTO").AsInteger(), 0);
    EXPECT_FALSE(E("TR_DATA_INICIO").IsNull());
    EXPECT_EQ(E("TR_DATA_ENTREGA").EditMask(), u"99/99/9999;1; "_s);
}

TEST_F(TarefaSimplificada, OsCamposCodificadosTomamOTexto)
{
    struct Caso {
        const char *Campo;
        QString Texto;
        Variant Esperado;
    };
    const QList<Caso> casos {
        { "TR_TIPO", u"Erro"_s, Variant(0) },
        { "TR_TIPO", u"erro"_s, Variant(0) }, // case-sensitive: unknown keeps the value
        { "TR_TIPO", u"Dinâmico"_s, Variant(8) },
        { "TR_TIPO", QString(), Variant::Null() },
        { "TR_STATUS", u"Disponível"_s, Variant(9) },
        { "REUNIAO_VERSAO", u"Sim"_s, Variant(1) },
        { "REUNIAO_VERSAO", u"Talvez"_s, Variant(-1) },
        { "REUNIAO_VERSAO", QString(), Variant::Null() },
    };
    for (const Caso &caso : casos) {
        E(caso.Campo).SetText(caso.Texto);
        EXPECT_EQ(E(caso.Campo).AsVariant(), caso.Esperado) << caso.Campo << " " << caso.Texto.toStdString();
    }
    FEntrada->IncluirTarefaReferenciada();
    TField &tipo = FEntrada->FDtSetTarefaReferenciada->FieldByName(u"TIPO"_s);
    EXPECT_EQ(tipo.Text(), u"Erro"_s);
    tipo.SetText(u"Divergencia"_s);
    EXPECT_EQ(tipo.AsInteger(), 2);
    tipo.SetText(u"Outra"_s);
    EXPECT_EQ(tipo.AsInteger(), -1);
    EXPECT_EQ(tipo.Text(), QString());
    FEntrada->CancelarTarefaReferenciada();
}

TEST_F(TarefaSimplificada, UmaGravacaoEscreveTarefaItemERepasse)
{
    E("REUNIAO_VERSAO").SetAsInteger(1);
    FEntrada->Gravar();
    const int id = NovaTarefa();
    ASSERT_GT(id, 1000);
    const auto tarefa = [&](const QString &pColuna) {
        return Valor(u"select %1 from TAREFA where ID = %2"_s.arg(pColuna).arg(id));
    };
    EXPECT_EQ(tarefa(u"STATUS"_s).AsInteger(), 4);
    EXPECT_EQ(tarefa(u"QTDE_REFERENCIA"_s).AsInteger(), 0);
    EXPECT_EQ(tarefa(u"TIPO"_s).AsInteger(), 1);
    EXPECT_EQ(tarefa(u"FK_USUARIO"_s).AsInteger(), kUsuario);
    // What was typed, column by column.
    const std::pair<const char *, Variant> copiados[] = { { "FK_CADASTRO", Variant(500) },
        { "FK_VERSAO", Variant(20) }, { "FK_PROJETO", Variant(1) }, { "FK_SISTEMA", Variant(10) },
        { "FK_EQUIPE", Variant(1) }, { "REUNIAO_VERSAO", Variant(1) },
        { "ASSUNTO", Variant(u"NOVO RELATORIO DE VENDAS"_s) } };
    for (const auto &[coluna, valor] : copiados)
        EXPECT_EQ(tarefa(QString::fromLatin1(coluna)).AsString(), valor.AsString()) << coluna;
    EXPECT_TRUE(tarefa(u"DATA_ENTREGA"_s).IsNull());
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID = %1 and DATA_SOLICITACAO = DATA_FINALIZACAO"_s.arg(id)), 1);
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s,
                  u"FK_TAREFA = %1 and STATUS = 1 and DESCRICAO_ANALISE = 'OK' and "
                  "FK_USUARIO_SOLICITACAO = %2 and FK_USUARIO_ANALISE = %2"_s.arg(id)
                      .arg(kUsuario)),
        1);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s,
                  u"FK_TAREFA = %1 and FK_DESENVOLVEDOR = %2 and FK_ANALISTA = %3"_s.arg(id).arg(kPedro).arg(
                      kUsuario)),
        1);
    const int repasse = Valor(u"select ID from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger();
    EXPECT_EQ(Alertas(), QStringList { u"20:22:Nova Tarefa Disponivel:{\"id\":%1}"_s.arg(repasse) });
}

TEST_F(TarefaSimplificada, AnexosEReferenciasVaoComATarefa)
{
    E("TR_DATA_ENTREGA").SetAsDateTime(TDateTime(46100));
    Anexar(Arquivo(u"versao.2026/relatorio.pdf"_s, 32));
    Anexar(Arquivo(u"planilha.final.xlsx"_s, 8));
    const int r1 = TarefaGravada(9), r2 = TarefaGravada(9), r3 = TarefaGravada(9);
    Referenciar(r1, u"ORIGEM"_s);
    Referenciar(r2, u"RELACIONADA"_s);
    Referenciar(r3, u"MESMO CLIENTE"_s);
    EXPECT_EQ(FEntrada->FDtSetAnexos->FieldByName(u"TA_DESCRICAO"_s).AsString(), u"planilha.final.xlsx"_s);
    EXPECT_EQ(FEntrada->FDtSetAnexos->FieldByName(u"TA_ANEXO_TIPO"_s).AsString(), u"fina"_s);
    FEntrada->Gravar();
    const int id = NovaTarefa();
    EXPECT_EQ(Valor(u"select QTDE_REFERENCIA from TAREFA where ID = %1"_s.arg(id)).AsInteger(), 3);
    EXPECT_FALSE(Valor(u"select DATA_ENTREGA from TAREFA where ID = %1"_s.arg(id)).IsNull());
    EXPECT_EQ(
        Valor(u"select list(DESCRICAO || ':' || ANEXO_TIPO || ':' || octet_length(ANEXO) || ':' || "
              "MOMENTO_ORIGEM, '|') from (select * from TAREFA_ANEXO where FK_TAREFA = %1 order by ID)"_s.arg(
                  id))
            .AsString(),
        u"relatorio.pdf:pdf:32:0|planilha.final.xlsx:fina:8:0"_s);
    EXPECT_EQ(
        Valor(u"select list(FK_TAREFA_REFERENCIADA || ':' || DESCRICAO || ':' || TIPO, '|') from (select * "
              "from TAREFA_REFERENCIADA where FK_TAREFA = %1 order by ID)"_s.arg(id))
            .AsString(),
        u"%1:ORIGEM:0|%2:RELACIONADA:0|%3:MESMO CLIENTE:0"_s.arg(r1).arg(r2).arg(r3));
}

TEST_F(TarefaSimplificada, ATarefaSemClienteOuSemSistemaERecusada)
{
    struct Caso {
        const char *Campo;
        QString Mensagem;
    };
    for (const Caso &caso : { Caso { "TR_FK_CLIENTE", u"Informe a empresa!"_s },
             Caso { "TR_FK_SISTEMA", u"Informe o Sistema!"_s } }) {
        const Variant antes = E(caso.Campo).AsVariant();
        E(caso.Campo).Clear();
        EXPECT_TRUE(Mensagem([&] { FEntrada->Gravar(); }).contains(caso.Mensagem)) << caso.Campo;
        EXPECT_EQ(Contar(u"TAREFA"_s, u"ID > 1000"_s), 0);
        EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"1 = 1"_s), 0);
        EXPECT_TRUE(FEntrada->FDtSet->State() == dsInsert) << "the entry stays as typed";
        E(caso.Campo).SetAsVariant(antes);
    }
    E("TR_FK_PROJETO").Clear();
    FEntrada->Gravar();
    EXPECT_TRUE(Valor(u"select FK_PROJETO from TAREFA where ID = %1"_s.arg(NovaTarefa())).IsNull());
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"1 = 1"_s), 1);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"1 = 1"_s), 1);
}

TEST_F(TarefaSimplificada, UmaGravacaoQueFalhaNaoEscreveNadaEORetornoEscreveCadaLinhaUmaVez)
{
    // A rule of the database refuses the second reference once the task, its item and its
    // hand-over (with the alert) are in the write.
    Executar(u"alter table TAREFA_REFERENCIADA add constraint CK_TESTE_REF check (DESCRICAO is distinct from "
             "'falha')"_s);
    Anexar(Arquivo(u"log.txt"_s));
    Referenciar(TarefaGravada(9), u"ORIGEM"_s);
    Referenciar(TarefaGravada(9), u"falha"_s);
    const QString erro = Mensagem([&] { FEntrada->Gravar(); });
    EXPECT_TRUE(erro.contains(u"CK_TESTE_REF"_s)) << erro.toStdString();
    for (const char *tabela :
        { "TAREFA_ITEM", "TAREFA_REQUISICAO", "TAREFA_ANEXO", "TAREFA_REFERENCIADA", "ALERTA" })
        EXPECT_EQ(Contar(QString::fromLatin1(tabela), u"1 = 1"_s), 0) << tabela;
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID > 1002"_s), 0);
    EXPECT_EQ(FEntrada->FDtSetAnexos->RecordCount(), 1);
    EXPECT_EQ(FEntrada->FDtSetTarefaReferenciada->RecordCount(), 2);

    FEntrada->FDtSetTarefaReferenciada->Last();
    FEntrada->EditarTarefaReferenciada();
    FEntrada->FDtSetTarefaReferenciada->FieldByName(u"DESCRICAO"_s).SetAsString(u"CORRIGIDA"_s);
    FEntrada->GravarTarefaReferenciada();
    FEntrada->Gravar();
    const int id = NovaTarefa();
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID > 1002"_s), 1);
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1"_s.arg(id)), 1);
    EXPECT_EQ(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(id)), 1);
    EXPECT_EQ(Contar(u"TAREFA_ANEXO"_s, u"FK_TAREFA = %1"_s.arg(id)), 1);
    EXPECT_EQ(Contar(u"TAREFA_REFERENCIADA"_s, u"FK_TAREFA = %1"_s.arg(id)), 2);
    const int repasse = Valor(u"select ID from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger();
    EXPECT_EQ(Alertas(), QStringList { u"20:22:Nova Tarefa Disponivel:{\"id\":%1}"_s.arg(repasse) })
        << "one alert, for the hand-over row that exists";
}

TEST_F(TarefaSimplificada, ODesenvolvedorVemDoIdDaEscolhaNaoDoNome)
{
    // The name beside the choice is only shown: the id of the chosen entry decides.
    E("TQ_FK_DESENVOLVEDOR").SetAsInteger(kOtavio);
    FEntrada->Gravar();
    EXPECT_EQ(Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO"_s).AsInteger(), kOtavio);
    ASSERT_EQ(Alertas().size(), 1);
    EXPECT_TRUE(Alertas().constFirst().startsWith(u"23:22:"_s));

    FEntrada->Incluir();
    E("TR_FK_CLIENTE").SetAsInteger(500);
    E("TR_FK_SISTEMA").SetAsInteger(10);
    E("TR_FK_EQUIPE").SetAsInteger(1);
    E("TR_ASSUNTO").SetAsString(u"TAREFA LIVRE"_s);
    FEntrada->Gravar();
    EXPECT_TRUE(
        Valor(u"select FK_DESENVOLVEDOR from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(NovaTarefa()))
            .IsNull());
    EXPECT_EQ(Alertas().size(), 1) << "a free hand-over alerts nobody";
}

TEST_F(TarefaSimplificada, OLimiteDeDezMegabytes)
{
    FEntrada->IncluirAnexo();
    FEntrada->NewFile(Arquivo(u"limite.bin"_s, TPN_Anexo::TamanhoMaximo));
    EXPECT_EQ(FEntrada->FDtSetAnexos->FieldByName(u"TA_ANEXO"_s).AsBytes().size(), TPN_Anexo::TamanhoMaximo);
    FEntrada->GravarAnexo();
    FEntrada->IncluirAnexo();
    EXPECT_EQ(Mensagem([&] { FEntrada->NewFile(Arquivo(u"grande.bin"_s, TPN_Anexo::TamanhoMaximo + 1)); }),
        u"O Arquivo não pode ser maior que 10mb!"_s);
    EXPECT_TRUE(FEntrada->FDtSetAnexos->State() == dsInsert);
    EXPECT_TRUE(FEntrada->FDtSetAnexos->FieldByName(u"TA_ANEXO"_s).IsNull());
    EXPECT_EQ(Mensagem([&] { FEntrada->NewFile(FPasta.filePath(u"nao_existe.txt"_s)); }),
        u"Arquivo não encontrado!"_s);
    FEntrada->CancelarAnexo();
    EXPECT_EQ(FEntrada->FDtSetAnexos->RecordCount(), 1);
}

} // namespace
