// The documentation of finished tasks on an embedded database: the list's documentation filter
// against the task's flag, starting, finishing, declaring not documented and deleting, each
// with the flag written in the same transaction as the row, and the default version.

#include "TarefaTeste.h"

#include "core/TDadosGerais.h"
#include "development/tasks/TCad_TarefaDocumentacao.h"
#include "development/tasks/TCns_TarefaDocumentacao.h"

using namespace Qt::StringLiterals;

namespace {

class TarefaDocumentacao : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        Executar(u"update CADASTRO set FANTASIA = RAZAO_SOCIAL, TIPO_SISTEMA = 0"_s);
        FConsulta.reset(TBasePesquisa::Create<TCns_TarefaDocumentacao>(nullptr));
        FDocumentacao = Novo<TCad_TarefaDocumentacao>();
    }
    void TearDown() override
    {
        FConsulta.reset();
        FDocumentacao.reset();
        TTarefaTeste::TearDown();
    }


    // A finished task with pDocumentado as its flag and, for pStatus > 0, a documentation row
    // in that state started by pUsuario.
    int Tarefa(int pStatusTarefa, int pDocumentado, int pStatus = 0, int pUsuario = kUsuario)
    {
        const int id = TarefaGravada(pStatusTarefa);
        Executar(u"update TAREFA set DOCUMENTADO = %1 where ID = %2"_s.arg(pDocumentado).arg(id));
        if (pStatus > 0)
            Executar(u"insert into TAREFA_DOCUMENTACAO (ID, FK_TAREFA, FK_USUARIO, STATUS, DATA_HORA_INICIO) "
                     "values (gen_id(GEN_TAREFA_DOCUMENTACAO, 1), %1, %2, %3, current_timestamp)"_s.arg(id)
                         .arg(pUsuario)
                         .arg(pStatus));
        return id;
    }

    QList<int> Listadas()
    {
        FConsulta->Abrir();
        QList<int> ids;
        for (TDataSet *dados = FConsulta->DtSet(); !dados->Eof(); dados->Next())
            ids << dados->FieldByName(u"TAREFAID"_s).AsInteger();
        FConsulta->Fechar(true);
        return ids;
    }

    TLinhaDocumentacao Linha(int pTarefa)
    {
        FConsulta->FTarefaID = pTarefa;
        FConsulta->Abrir();
        TLinhaDocumentacao linha = FConsulta->Linha();
        FConsulta->Fechar(true);
        return linha;
    }

    Variant Coluna(const QString &pSql, int pTarefa) { return Valor(pSql.arg(pTarefa)); }
    int Flag(int pTarefa)
    {
        return Coluna(u"select DOCUMENTADO from TAREFA where ID = %1"_s, pTarefa).AsInteger();
    }
    int Status(int pTarefa)
    {
        return Coluna(u"select STATUS from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, pTarefa).AsInteger();
    }

    void Como(int pUsuario) { TDadosGerais::getInstance().UsuarioAtual().ID = pUsuario; }

    std::unique_ptr<TCns_TarefaDocumentacao> FConsulta;
    std::unique_ptr<TCad_TarefaDocumentacao> FDocumentacao;
};

TEST_F(TarefaDocumentacao, OFiltroDeDocumentacaoCruzaOEstadoComAMarcaDaTarefa)
{
    const int aguardando = Tarefa(8, 0);
    const int marcadaSemLinha = Tarefa(9, 1);
    const int producao = Tarefa(9, 0, 1);
    const int producaoMarcada = Tarefa(9, 1, 1);
    const int documentada = Tarefa(8, 1, 2);
    const int documentadaSemMarca = Tarefa(9, 0, 2);
    const int naoDocumentada = Tarefa(9, 0, 3);
    Tarefa(5, 0); // still in development: never listed
    struct Caso {
        int Filtro;
        QList<int> Esperadas;
    };
    const QList<Caso> casos {
        { 0, { aguardando } },
        { 1, { producao } },
        { 2, { documentada } },
        { 3, { naoDocumentada } },
        { TTarefaCampos::kSemEnumerado,
            { naoDocumentada, documentadaSemMarca, documentada, producaoMarcada, producao, marcadaSemLinha,
                aguardando } },
    };
    for (const Caso &caso : casos) {
        FConsulta->FTarefaDoc = caso.Filtro;
        EXPECT_EQ(Listadas(), caso.Esperadas) << "filter " << caso.Filtro;
    }
    FConsulta->FTarefaID = aguardando;
    FConsulta->Abrir();
    EXPECT_EQ(FConsulta->DtSet()->FieldByName(u"STATUS_DOC"_s).AsString(), u"Aguardando Doc."_s);
    EXPECT_EQ(FConsulta->DtSet()->FieldByName(u"TIPO_SISTEMA"_s).Text(), u"Genérico"_s);
    FConsulta->Fechar(true);
}

TEST_F(TarefaDocumentacao, OsOutrosFiltros)
{
    const int generica = Tarefa(9, 0);
    const int erro = Tarefa(9, 0);
    Executar(u"update TAREFA set TIPO = 0 where ID = %1"_s.arg(erro));
    const int especifica = Tarefa(9, 0);
    Executar(u"update TAREFA set FK_CADASTRO = 504 where ID = %1"_s.arg(especifica));
    Executar(u"update CADASTRO set TIPO_SISTEMA = 1 where ID = 504"_s);
    FConsulta->FTipoTarefa = 1;
    FConsulta->FTipoSistema = 0;
    EXPECT_EQ(Listadas(), QList<int> { generica });
    FConsulta->FTipoSistema = 1;
    EXPECT_EQ(Listadas(), QList<int> { especifica });
    FConsulta->FEmpresa = 500;
    FConsulta->FTipoTarefa = 6; // outside 0..5: no condition
    EXPECT_EQ(Listadas(), (QList<int> { erro, generica }));
    EXPECT_EQ(Listadas().size(), 3) << "the filters serve one opening";
}

TEST_F(TarefaDocumentacao, NovoGravaNaHoraECancelarMantemALinhaEmProducao)
{
    const int tarefa = Tarefa(9, 0);
    FDocumentacao->Iniciar(Linha(tarefa));
    EXPECT_TRUE(FDocumentacao->EmEdicao());
    EXPECT_EQ(Status(tarefa), 1);
    EXPECT_EQ(
        Coluna(u"select FK_USUARIO from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, tarefa).AsInteger(),
        kUsuario);
    EXPECT_EQ(C(*FDocumentacao, "LKP_ASSUNTO").AsString(), u"TAREFA %1"_s.arg(tarefa));
    EXPECT_EQ(C(*FDocumentacao, "STATUS").Text(), u"Em Producao"_s);
    C(*FDocumentacao, "LINK").SetAsString(u"HTTPS://AJUDA/NOVA"_s);
    FDocumentacao->Cancelar();
    EXPECT_EQ(Status(tarefa), 1);
    EXPECT_TRUE(Coluna(u"select LINK from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, tarefa).IsNull());

    struct Caso {
        TLinhaDocumentacao Linha;
        QString Mensagem;
    };
    const QList<Caso> recusas {
        { {}, u"Para realizar uma nova documentação é necessário pesquisar e selecionar uma tarefa!"_s },
        { Linha(tarefa), u"Documentação já está em produção, para alterar clique em Editar!"_s },
        { Linha(Tarefa(9, 1, 2)),
            u"Não é possivel iniciar uma documentação que já esteja Finalizada/Não Documentada!"_s },
    };
    for (const Caso &caso : recusas)
        EXPECT_EQ(Mensagem([&] { FDocumentacao->Iniciar(caso.Linha); }), caso.Mensagem);
}

TEST_F(TarefaDocumentacao, DuasEstacoesIniciandoAMesmaTarefaUmaVence)
{
    const int tarefa = Tarefa(9, 0);
    const TLinhaDocumentacao lida = Linha(tarefa);
    auto outra = Novo<TCad_TarefaDocumentacao>();
    FDocumentacao->Iniciar(lida);
    FDocumentacao->Gravar();
    EXPECT_EQ(Mensagem([&] { outra->Iniciar(lida); }),
        u"A documentação desta tarefa já foi iniciada em outra estação!"_s);
    EXPECT_EQ(
        Coluna(u"select count(*) from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, tarefa).AsInteger(), 1);
    EXPECT_FALSE(outra->EmEdicao());
}

TEST_F(TarefaDocumentacao, SoQuemIniciouFinalizaOuDeclaraNaoDocumentada)
{
    const int tarefa = Tarefa(9, 0, 1, kPedro);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->Finalizar(Linha(tarefa)); }),
        u"Não é possivel finalizar uma documentação de outro usuário!"_s);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->NaoDocumentar(Linha(tarefa)); }),
        u"Não é possivel alterar uma documentação de outro usuário!"_s);
    FDocumentacao->EditarDocumentacao(Linha(tarefa)); // anybody edits one in production
    C(*FDocumentacao, "OBSERVACAO").SetAsString(u"Revisada"_s);
    FDocumentacao->Gravar();
    FDocumentacao->SendToDB();
    EXPECT_EQ(Flag(tarefa), 0);

    Como(kPedro);
    FDocumentacao->Finalizar(Linha(tarefa));
    EXPECT_EQ(Status(tarefa), 2);
    EXPECT_EQ(Flag(tarefa), 1);
    EXPECT_FALSE(
        Coluna(u"select DATA_HORA_FIM from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, tarefa).IsNull());
    EXPECT_EQ(
        Mensagem([&] { FDocumentacao->Finalizar(Linha(tarefa)); }), u"Documentação já está finalizada!"_s);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->NaoDocumentar(Linha(tarefa)); }),
        u"Somente documentações em produção podem ser alteradas para não documenta!"_s);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->EditarDocumentacao(Linha(tarefa)); }),
        u"Não é possivel editar uma documentação que já esteja Finalizada/Não Documentada!"_s);

    const int outra = Tarefa(9, 0, 1, kPedro);
    FDocumentacao->NaoDocumentar(Linha(outra));
    EXPECT_EQ(Status(outra), 3);
    EXPECT_EQ(Flag(outra), 0);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->NaoDocumentar(Linha(outra)); }),
        u"Documentação já está Não Documenta!"_s);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->Finalizar(Linha(outra)); }),
        u"Somente documentações em produção podem ser finalizadas!"_s);
    Como(kUsuario);
}

TEST_F(TarefaDocumentacao, SemDocumentacaoIniciada)
{
    const TLinhaDocumentacao linha = Linha(Tarefa(9, 0));
    const QString naoIniciada = u"A documentação não foi iniciada, para iniciar clique em Novo!"_s;
    EXPECT_EQ(Mensagem([&] { FDocumentacao->EditarDocumentacao(linha); }), naoIniciada);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->Finalizar(linha); }), naoIniciada);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->NaoDocumentar(linha); }), naoIniciada);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->ExcluirDocumentacao(linha, [] { return true; }); }),
        u"Não é possível excluir pois a Documentação não foi iniciada!"_s);
    EXPECT_FALSE(FDocumentacao->ExcluirDocumentacao({}, [] { return true; }));
    EXPECT_EQ(Mensagem([&] { FDocumentacao->Finalizar({}); }),
        u"Para finalizar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s);
    EXPECT_EQ(
        Mensagem([&] { FDocumentacao->NaoDocumentar({}); }), u"Por favor pesquise e selecione uma tarefa!"_s);
    EXPECT_EQ(Mensagem([&] { FDocumentacao->EditarDocumentacao({}); }),
        u"Para editar uma documentação é necessário pesquisar e selecionar uma tarefa!"_s);
}

TEST_F(TarefaDocumentacao, ExcluirUmaFinalizadaVoltaAMarca)
{
    const int tarefa = Tarefa(9, 1, 2);
    EXPECT_FALSE(FDocumentacao->ExcluirDocumentacao(Linha(tarefa), [] { return false; }));
    EXPECT_EQ(Flag(tarefa), 1);
    EXPECT_TRUE(FDocumentacao->ExcluirDocumentacao(Linha(tarefa), [] { return true; }));
    EXPECT_EQ(Flag(tarefa), 0);
    EXPECT_EQ(
        Coluna(u"select count(*) from TAREFA_DOCUMENTACAO where FK_TAREFA = %1"_s, tarefa).AsInteger(), 0);
    EXPECT_EQ(Linha(tarefa).Status, int(TDocStatusAguardandoDoc));
}

TEST_F(TarefaDocumentacao, AMarcaEALinhaCaemJuntas)
{
    // The database refuses the finished row after the flag was written in the same write.
    Executar(u"alter table TAREFA_DOCUMENTACAO add constraint CK_TESTE_DOC check (STATUS <> 2)"_s);
    const int tarefa = Tarefa(9, 0, 1);
    EXPECT_TRUE(Mensagem([&] { FDocumentacao->Finalizar(Linha(tarefa)); }).contains(u"CK_TESTE_DOC"_s));
    EXPECT_EQ(Flag(tarefa), 0);
    EXPECT_EQ(Status(tarefa), 1);
    EXPECT_FALSE(FDocumentacao->EmEdicao());
    EXPECT_EQ(C(*FDocumentacao, "STATUS").AsInteger(), 1) << "the record shows the row as stored";

    Executar(u"alter table TAREFA_DOCUMENTACAO drop constraint CK_TESTE_DOC"_s);
    Executar(u"create exception EX_TESTE_DOC 'sem exclusao'"_s);
    Executar(
        u"create trigger TG_TESTE_DOC for TAREFA_DOCUMENTACAO before delete as begin exception EX_TESTE_DOC; "
        "end"_s);
    const int documentada = Tarefa(9, 1, 2);
    EXPECT_FALSE(Mensagem([&] {
        FDocumentacao->ExcluirDocumentacao(Linha(documentada), [] { return true; });
    }).isEmpty());
    EXPECT_EQ(Flag(documentada), 1);
    EXPECT_EQ(Status(documentada), 2);
}

TEST_F(TarefaDocumentacao, AVersaoPadraoEAPenultima)
{
    EXPECT_EQ(TCns_TarefaDocumentacao::VersaoPadrao(), 0) << "one version only";
    Executar(u"insert into VERSAO (ID, DESCRICAO) values (25, '1.1')"_s);
    Executar(u"insert into VERSAO (ID, DESCRICAO) values (22, '1.0.1')"_s);
    EXPECT_EQ(TCns_TarefaDocumentacao::VersaoPadrao(), 22);
}

} // namespace
