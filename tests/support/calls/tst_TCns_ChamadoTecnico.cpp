// The call list and the message list on an embedded database: who sees which call, the
// filters (dates only when both are given and in order, the finishing date never matching an
// open call, texts searched as typed, quotes and all) and the list of responsibles.

#include "ChamadoTecnicoTeste.h"

#include "core/Rtl_DateTime.h"
#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/calls/TCns_ChamadoTecnico.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class ConsultaChamado : public TChamadoTecnicoTeste {
protected:
    std::unique_ptr<TCns_ChamadoTecnico> Consulta()
    {
        return std::unique_ptr<TCns_ChamadoTecnico>(TBasePesquisa::Create<TCns_ChamadoTecnico>(nullptr));
    }

    // The ids the list shows, in its order, after pFiltrar set the filters.
    template <class TFiltro> QList<int> Ids(TFiltro pFiltrar)
    {
        auto consulta = Consulta();
        pFiltrar(*consulta);
        consulta->Abrir();
        QList<int> ids;
        TDataSet &linhas = *consulta->DtSet();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            ids << linhas.FieldByName(u"ID"_s).AsInteger();
        consulta->Fechar(true);
        return ids;
    }
    QList<int> Ids()
    {
        return Ids([](TCns_ChamadoTecnico &) {});
    }
    static QList<int> Ordenados(QList<int> pIds)
    {
        std::sort(pIds.begin(), pIds.end());
        return pIds;
    }
};

TEST_F(ConsultaChamado, WhoSeesWhichCallFollowsTheRightTheSupervisorRoleAndTheJobType)
{
    const int proprio = Gravado(kAna, 5);
    const int livre = Gravado(kEva, 5);
    const int tomado = Gravado(kEva, 5);
    Responsavel(tomado, kCarla, 5);
    const int supervisionado = Gravado(kEva, 9);
    Responsavel(supervisionado, kBruno, 8);
    const int respondido = Gravado(kEva, 9);
    Responsavel(respondido, kAna, 8);
    const int outro = Gravado(kEva, 9);
    const QList<int> todos { proprio, livre, tomado, supervisionado, respondido, outro };
    struct TCaso {
        const char *Nome;
        int Viewer;
        bool Direito;
        quint8 Cargo;
        QList<int> Esperado;
    };
    const TCaso casos[] = {
        { "right, no supervisor, job type: everything", kAna, true, 5, todos },
        { "right, no supervisor, no job type: own and supervised", kAna, true, 255,
            { proprio, supervisionado } },
        { "right, supervisor, no job type: everything", kBruno, true, 255, todos },
        { "right, supervisor, job type: untaken of 5 (Ana's too), answered", kBruno, true, 5,
            { proprio, livre, supervisionado } },
        { "no right, no job type: own and answered", kAna, false, 255, { proprio, respondido } },
        { "no right, job type 5: own, untaken of 5, answered", kAna, false, 5,
            { proprio, livre, respondido } },
    };
    for (const TCaso &caso : casos) {
        Logar(caso.Viewer, TUsuarioTipo::UsTp_Usuario);
        Permitir(caso.Viewer, "FuncPermiteVisualizarChamados", caso.Direito);
        const QList<int> vistos
            = Ids([&caso](TCns_ChamadoTecnico &pConsulta) { pConsulta.Cargo = caso.Cargo; });
        EXPECT_EQ(Ordenados(vistos), Ordenados(caso.Esperado)) << caso.Nome;
    }
}

class ConsultaComDireito : public ConsultaChamado {
protected:
    void SetUp() override
    {
        ConsultaChamado::SetUp();
        Permitir(kAna, "FuncPermiteVisualizarChamados", true);
    }
    // Every call of the cases is in the list of a viewer with a job type.
    template <class TFiltro> QList<int> Vistos(TFiltro pFiltrar)
    {
        return Ids([&pFiltrar](TCns_ChamadoTecnico &pConsulta) {
            pConsulta.Cargo = 5;
            pFiltrar(pConsulta);
        });
    }
};

TEST_F(ConsultaComDireito, DatesFilterOnlyWhenBothAreGivenInOrderAndTheFinishingDateSkipsOpenCalls)
{
    const int marco = Gravado(kAna, 5, u"2026-03-02 08:00:00"_s, 1, u"2026-03-20 17:00:00"_s);
    const int abril = Gravado(kAna, 5, u"2026-04-10 23:59:00"_s);
    const int maio = Gravado(kAna, 5, u"2026-05-01 00:00:00"_s, 1, u"2026-05-02 09:00:00"_s);
    const TDateTime inicio = Rtl::EncodeDate(2026, 4, 1);
    const TDateTime fim = Rtl::EncodeDate(2026, 4, 10);
    using enum TChamadoPeriodo;
    struct TCaso {
        const char *Nome;
        TChamadoPeriodo Periodo;
        TDateTime De;
        TDateTime Ate;
        QList<int> Esperado;
    };
    const TCaso casos[] = {
        { "opening within April 1-10, the last day whole", ChmdPer_Inicio, inicio, fim, { abril } },
        { "only a start date: no date filter", ChmdPer_Inicio, inicio, 0, { marco, abril, maio } },
        { "only an end date: no date filter", ChmdPer_Inicio, 0, fim, { marco, abril, maio } },
        { "start after end: no date filter", ChmdPer_Inicio, fim, inicio, { marco, abril, maio } },
        { "finishing in March to May: the open call never", ChmdPer_Fim, Rtl::EncodeDate(2026, 3, 1),
            Rtl::EncodeDate(2026, 5, 31), { marco, maio } },
    };
    for (const TCaso &caso : casos) {
        const QList<int> vistos = Vistos([&caso](TCns_ChamadoTecnico &pConsulta) {
            pConsulta.Periodo = caso.Periodo;
            pConsulta.DataIni = caso.De;
            pConsulta.DataFin = caso.Ate;
        });
        EXPECT_EQ(Ordenados(vistos), Ordenados(caso.Esperado)) << caso.Nome;
    }
}

TEST_F(ConsultaComDireito, TheRequestSearchFindsQuotesAndAccentsInRequestsAndMessages)
{
    const int pedido
        = Gravado(kAna, 5, u"2026-03-02 08:00:00"_s, 0, QString(), u"Erro na rotina d'água ção"_s);
    const int conversa = Gravado(kAna, 5);
    const int nenhum = Gravado(kAna, 5);
    Interacao(conversa, kAna, u"2026-03-02 09:00:00"_s, u"o cliente disse: d'ÁGUA não abre"_s);
    const QList<int> vistos
        = Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.Descricao = u"D'ÁGUA"_s; });
    EXPECT_EQ(Ordenados(vistos), Ordenados({ pedido, conversa }));
    EXPECT_EQ(Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.Descricao = u"ROTINA D'ÁGUA ÇÃO"_s; }),
        QList<int> { pedido });
    EXPECT_TRUE(
        Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.Descricao = u"' or 1=1 --"_s; }).isEmpty());
    EXPECT_EQ(
        Vistos([nenhum](TCns_ChamadoTecnico &pConsulta) { pConsulta.Assunto = u"CHAMADO %1"_s.arg(nenhum); }),
        QList<int> { nenhum });
}

TEST_F(ConsultaComDireito, KeysCodesAndAddedUsersFilterAndEveryOpeningClearsThem)
{
    const int meu = Gravado(kAna, 5, u"2026-03-02 08:00:00"_s, 1);
    const int adicionado = Gravado(kEva, 5, u"2026-03-03 08:00:00"_s);
    Responsavel(adicionado, kAna, 8);
    Responsavel(meu, kAna, 8);
    EXPECT_EQ(
        Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.UsuarioAd = kAna; }), QList<int> { adicionado })
        << "a call she opened herself is not one she was added to";
    EXPECT_EQ(Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.Status = 1; }), QList<int> { meu });
    EXPECT_EQ(Vistos([&](TCns_ChamadoTecnico &pConsulta) { pConsulta.Codigo = meu; }), QList<int> { meu });
    EXPECT_EQ(
        Vistos([](TCns_ChamadoTecnico &pConsulta) { pConsulta.Usuario = kEva; }), QList<int> { adicionado });
    EXPECT_EQ(Vistos([](TCns_ChamadoTecnico &) {}), (QList<int> { adicionado, meu })) << "newest first";
}

TEST_F(ConsultaComDireito, TheResponsiblesListLeavesTheOpenerOutAndIsNullWithoutOthers)
{
    const int so = Gravado(kAna, 5);
    Responsavel(so, kAna, 8);
    const int varios = Gravado(kAna, 5, u"2026-03-03 08:00:00"_s);
    for (int usuario : { kAna, kCarla, kBruno, kCarla })
        Responsavel(varios, usuario, 8);
    auto consulta = Consulta();
    consulta->Cargo = 5;
    consulta->Abrir();
    TDataSet &linhas = *consulta->DtSet();
    ASSERT_TRUE(linhas.Locate(u"ID"_s, Variant(so)));
    EXPECT_TRUE(linhas.FieldByName(u"LISTA_USUARIOS"_s).IsNull());
    ASSERT_TRUE(linhas.Locate(u"ID"_s, Variant(varios)));
    EXPECT_EQ(linhas.FieldByName(u"LISTA_USUARIOS"_s).AsString().split(u", "_s).size(), 2);
    EXPECT_EQ(linhas.FieldByName(u"STATUS"_s).Text(), u"Aberto"_s);
    EXPECT_EQ(linhas.FieldByName(u"DEPTO_RESPONSAVEL"_s).Text(), u"Setor de Testes"_s);
    EXPECT_EQ(linhas.FieldByName(u"TIPO_CONCLUSAO"_s).Text(), QString());
    EXPECT_EQ(linhas.FieldByName(u"LKP_CLIENTE"_s).AsString(), u"MERCADO BOM PRECO"_s);
}

TEST_F(ConsultaComDireito, TheMessagesOfACallComeOldestFirstWithTheUsersOwnMarked)
{
    const int id = Gravado(kAna, 5);
    Interacao(id, kBruno, u"2026-03-02 10:00:00"_s, u"segunda"_s);
    Interacao(id, kAna, u"2026-03-02 09:00:00"_s, u"primeira"_s);
    Interacao(Gravado(kAna, 5), kAna, u"2026-03-02 09:00:00"_s, u"outro chamado"_s);
    auto consulta = std::unique_ptr<TCns_ChamadoTecnicoInteracao>(
        TBasePesquisa::Create<TCns_ChamadoTecnicoInteracao>(nullptr));
    consulta->CodigoChamado = id;
    consulta->Abrir();
    QStringList linhas;
    TDataSet &dados = *consulta->DtSet();
    for (dados.First(); !dados.Eof(); dados.Next())
        linhas << dados.FieldByName(u"INTERACAO"_s).AsString() + u':'
                + dados.FieldByName(u"LKP_USUARIO"_s).AsString() + u':'
                + dados.FieldByName(u"LKP_MINE"_s).AsString();
    EXPECT_EQ(linhas, (QStringList { u"primeira:ANA:S"_s, u"segunda:BRUNO:N"_s }));
}

} // namespace
