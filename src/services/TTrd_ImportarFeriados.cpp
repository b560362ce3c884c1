#include "services/TTrd_ImportarFeriados.h"

#include "core/Rtl_DateTime.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "services/TOtr_ApiUtilNorvia.h"

using namespace Qt::StringLiterals;

namespace {

const QString kNomeClasse = u"TTrd_ImportarFeriados"_s;

const QString kSelecaoEmpresas
    = u"select C.ID, C.RAZAO_SOCIAL, E.UF, E.CIDADE, PI.FERIADO_ULTIMO_ANO_IMPORTADO "
      "from CADASTRO C "
      "join CADASTRO_ENDERECO E on E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0 "
      "left join PARAMETROS_IMPRESSO PI on PI.FK_EMPRESA = C.ID "
      "where C.CHK_EMPRESA = 'S' and E.UF is not null and trim(E.UF) <> '' "
      "and trim(E.UF) <> 'EX' and E.CIDADE is not null and trim(E.CIDADE) <> ''"_s;

struct TGrupo {
    TTrd_ImportarFeriados::TFeriadoTipo Tipo;
    const char *Membro;
};

constexpr TGrupo kGrupos[] = { { TTrd_ImportarFeriados::Nacional, "NACIONAIS" },
    { TTrd_ImportarFeriados::Facultativo, "FACULTATIVOS" }, { TTrd_ImportarFeriados::Estadual, "ESTADUAIS" },
    { TTrd_ImportarFeriados::Municipal, "MUNICIPAIS" }, { TTrd_ImportarFeriados::Multiplo, "MULTIPLOS" } };

void Descartar(TAbsTransaction &pTrans) noexcept
{
    try {
        if (pTrans.InTransaction())
            pTrans.Rollback();
    } catch (...) {
    }
}

// Read on the transaction, never from a cache: the deletes before it change the answer.
bool OutrosTiposNaData(TAbsTransaction &pTrans, int pDia, int pMes, int pAno)
{
    std::unique_ptr<TAbsQuery> consulta(pTrans.GetNewAbsQuery());
    consulta->SQL().SetText(
        u"select count(*) QTDE from FERIADO where DIA = :DIA and MES = :MES and ANO = :ANO "
        "and TIPO <> 1"_s);
    consulta->ParamByName(u"DIA"_s).SetAsInteger(pDia);
    consulta->ParamByName(u"MES"_s).SetAsInteger(pMes);
    consulta->ParamByName(u"ANO"_s).SetAsInteger(pAno);
    consulta->Open();
    const bool outros = consulta->FieldByName(u"QTDE"_s).AsInteger() > 0;
    consulta->Close();
    return outros;
}

int Inteiro(const TTrd_ImportarFeriados::TJson &pObjeto, const char *pMembro)
{
    const auto valor = pObjeto.find(pMembro);
    if (valor == pObjeto.end() || !valor->is_number_integer())
        throw Exception(u"Feriado sem %1"_s.arg(QLatin1String(pMembro)));
    return valor->get<int>();
}

} // namespace

TTrd_ImportarFeriados::TTrd_ImportarFeriados()
    : TTrd_Trabalhador(kNomeClasse)
{
}

TTrd_ImportarFeriados::~TTrd_ImportarFeriados() = default;

QString TTrd_ImportarFeriados::PrepararCidade(const QString &pCidade)
{
    QString cidade;
    for (const QChar caractere : pCidade)
        if ((caractere >= u'A' && caractere <= u'Z') || (caractere >= u'a' && caractere <= u'z')
            || (caractere >= u'0' && caractere <= u'9') || caractere == u' ')
            cidade += caractere;
    return cidade.trimmed().replace(u' ', u'_');
}

void TTrd_ImportarFeriados::Execute()
{
    FApiUtilNorvia = std::make_unique<TOtr_ApiUtilNorvia>();
    while (!PedidoParar()) {
        try {
            Conectar();
            if (Aguarda(kEsperaAntesMs)) {
                ImportaFeriados();
                RemoveDuplicados();
                PrioridadeNacional();
            }
            Desconectar();
            break;
        } catch (const std::exception &E) {
            Desconectar();
            Reportar(E);
        }
        if (!Aguarda(kCicloAposErroMs))
            break;
    }
    FApiUtilNorvia.reset();
}

void TTrd_ImportarFeriados::ImportaFeriados()
{
    const int ano = Agora().date().year();
    QList<TEmpresa> empresas;
    try {
        empresas = Empresas();
    } catch (const std::exception &) {
        return; // nothing read, nothing written: the next login tries again
    }
    for (const TEmpresa &empresa : std::as_const(empresas)) {
        if (PedidoParar())
            return;
        if (empresa.UltimoAno != ano)
            ImportaEmpresa(empresa, ano);
    }
}

QList<TTrd_ImportarFeriados::TEmpresa> TTrd_ImportarFeriados::Empresas()
{
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransactionReadOnly());
    return EmTransacao(*transacao, [&] {
        std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
        consulta->SQL().SetText(kSelecaoEmpresas);
        QList<TEmpresa> empresas;
        for (consulta->Open(); !consulta->Eof(); consulta->Next())
            empresas.append({ consulta->FieldByName(u"ID"_s).AsInteger(),
                consulta->FieldByName(u"UF"_s).AsString().trimmed(),
                consulta->FieldByName(u"CIDADE"_s).AsString(),
                consulta->FieldByName(u"FERIADO_ULTIMO_ANO_IMPORTADO"_s).AsInteger() });
        consulta->Close();
        return empresas;
    });
}

void TTrd_ImportarFeriados::ImportaEmpresa(const TEmpresa &pEmpresa, int pAno)
{
    TJson resposta;
    if (!FApiUtilNorvia->ConsultaFeriados(TApiUtilControllers::TApUtlUsr_Calendario, pAno, pEmpresa.UF,
            PrepararCidade(pEmpresa.Cidade), resposta)
        || !resposta.is_structured() || resposta.empty())
        return;
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    try {
        EmTransacao(*transacao, [&] {
            for (const TGrupo &grupo : kGrupos)
                InsereFeriadosGrupo(
                    *transacao, resposta, grupo.Tipo, pAno, grupo.Tipo == Nacional ? 0 : pEmpresa.ID);
            AtualizaAnoImportado(*transacao, pAno, pEmpresa.ID);
        });
    } catch (const std::exception &) {
        // The company's holidays and year mark went back together; the next login tries again.
    }
}

void TTrd_ImportarFeriados::InsereFeriadosGrupo(
    TAbsTransaction &pTrans, const TJson &pResposta, TFeriadoTipo pTipo, int pAno, int pEmpresa)
{
    if (!pResposta.is_object())
        return;
    const auto grupo = pResposta.find(kGrupos[pTipo - 1].Membro);
    if (grupo == pResposta.end() || !grupo->is_array())
        return;
    for (const TJson &feriado : *grupo)
        InsereFeriado(pTrans, feriado, pTipo, pAno, pEmpresa);
}

void TTrd_ImportarFeriados::InsereFeriado(
    TAbsTransaction &pTrans, const TJson &pFeriado, TFeriadoTipo pTipo, int pAno, int pEmpresa)
{
    if (!pFeriado.is_object())
        throw Exception(u"Feriado fora do formato esperado"_s);
    const auto descricao = pFeriado.find("DESCRICAO");
    const QString texto = descricao != pFeriado.end() && descricao->is_string()
        ? QString::fromStdString(descricao->get<std::string>()).toUpper()
        : QString();
    DB().ExecuteSQL(&pTrans,
        u"insert into FERIADO (ID, DESCRICAO, MES, DIA, FK_EMPRESA, TIPO, ANO, DATA_HORA_IMPORTADO) "
        "values (next value for GEN_FERIADO, ?, ?, ?, ?, ?, ?, ?)"_s,
        { Variant(texto), Variant(Inteiro(pFeriado, "MES")), Variant(Inteiro(pFeriado, "DIA")),
            pEmpresa > 0 ? Variant(pEmpresa) : Variant::Null(), Variant(int(pTipo)), Variant(pAno),
            Variant::DateTime(Rtl::FromQDateTime(Agora())) });
}

void TTrd_ImportarFeriados::AtualizaAnoImportado(TAbsTransaction &pTrans, int pAno, int pEmpresa)
{
    DB().ExecuteSQL(&pTrans,
        u"UPDATE PARAMETROS_IMPRESSO SET FERIADO_ULTIMO_ANO_IMPORTADO = ?, ACESSO_TRAVADO = -1 "
        "WHERE FK_EMPRESA = ?"_s,
        { Variant(pAno), Variant(pEmpresa) });
}

void TTrd_ImportarFeriados::RemoveDuplicados()
{
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    try {
        EmTransacao(*transacao, [&] {
            DB().ExecuteSQL(transacao.get(),
                u"delete from FERIADO where ID in (select ID from (select ID, ROW_NUMBER() OVER (PARTITION "
                u"BY "
                "MES, DIA, ANO, FK_EMPRESA ORDER BY DATA_HORA_IMPORTADO DESC, ID DESC) ORDEM from FERIADO) "
                "where ORDEM > 1)"_s,
                {});
        });
    } catch (const std::exception &) {
        Descartar(*transacao);
    }
}

void TTrd_ImportarFeriados::PrioridadeNacional()
{
    struct TNacional {
        int ID, Dia, Mes, Ano;
    };
    std::unique_ptr<TAbsTransaction> transacao(DB().GetNewAbsTransaction());
    try {
        const QList<TNacional> nacionais = EmTransacao(*transacao, [&] {
            std::unique_ptr<TAbsQuery> consulta(transacao->GetNewAbsQuery());
            consulta->SQL().SetText(u"select ID, DIA, MES, ANO from FERIADO where TIPO = 1 "
                                    "order by DATA_HORA_IMPORTADO desc"_s);
            QList<TNacional> lidos;
            for (consulta->Open(); !consulta->Eof(); consulta->Next())
                lidos.append({ consulta->FieldByName(u"ID"_s).AsInteger(),
                    consulta->FieldByName(u"DIA"_s).AsInteger(), consulta->FieldByName(u"MES"_s).AsInteger(),
                    consulta->FieldByName(u"ANO"_s).AsInteger() });
            consulta->Close();
            return lidos;
        });
        for (const TNacional &nacional : nacionais) {
            try {
                EmTransacao(*transacao, [&] {
                    if (OutrosTiposNaData(*transacao, nacional.Dia, nacional.Mes, nacional.Ano))
                        DB().ExecuteSQL(transacao.get(),
                            u"delete from FERIADO where DIA = ? and MES = ? and ANO = ? and ID <> ?"_s,
                            { Variant(nacional.Dia), Variant(nacional.Mes), Variant(nacional.Ano),
                                Variant(nacional.ID) });
                });
            } catch (const std::exception &) {
            }
        }
    } catch (const std::exception &) {
        Descartar(*transacao);
    }
}
