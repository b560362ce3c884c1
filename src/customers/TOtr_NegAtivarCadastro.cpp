#include "customers/TOtr_NegAtivarCadastro.h"

#include "access/TPN_Mensagem.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

using namespace Qt::StringLiterals;

namespace {

const QString kUltimaOperacao = u"select first 1 OPERACAO\rfrom CADASTRO_NEGATIVACAO\r"
                                "where FK_CADASTRO = :FK_CADASTRO\rorder by DATA_HORA DESC, ID DESC"_s;

} // namespace

TOtr_NegAtivarCadastro::TOtr_NegAtivarCadastro(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
    , FSQLSel(FTransaction->GetNewAbsQuery())
    , FSQLIns(FTransaction->GetNewAbsQuery())
{
    FSQLSel->SQL().SetText(kUltimaOperacao);
    FSQLIns->SQL().SetText(
        u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, FK_USUARIO, OPERACAO, DATA_HORA, OBSERVACAO,\r"
        "  OBSERVACAO_OPERADOR)\r"
        "values (:ID, :FK_CADASTRO, :FK_USUARIO, :OPERACAO, :DATA_HORA, :OBSERVACAO, :OBSERVACAO_OPERADOR)"_s);
}

void TOtr_NegAtivarCadastro::Executar()
{
    if (Fk_Cadastro == 0)
        return;
    TAbsDataBase &base = *FTransaction->AbsDataBase();
    FTransaction->StartTransaction();
    try {
        FSQLSel->Close();
        FSQLSel->ParamByName(u"FK_CADASTRO"_s).SetValue(Variant(Fk_Cadastro));
        FSQLSel->Open();
        const bool negativado
            = !FSQLSel->IsEmpty() && FSQLSel->FieldByName(u"OPERACAO"_s).AsInteger() == OperacaoNegativar;
        FSQLSel->Close();
        if (!TPN_Mensagem::Confirmacao(negativado ? u"Deseja Realmente Reativar o Cliente ? "_s
                                                  : u"Deseja Realmente Negativar o Cliente ? "_s))
            throw EAbort(QString());
        const auto parametro = [this](const char *pNome, const Variant &pValor) {
            FSQLIns->ParamByName(QString::fromLatin1(pNome)).SetValue(pValor);
        };
        parametro("ID", Variant(base.GetAutoIncrement(u"GEN_CADASTRO_NEGATIVACAO"_s, FTransaction)));
        parametro("FK_CADASTRO", Variant(Fk_Cadastro));
        parametro("FK_USUARIO", Variant(TDadosGerais::getInstance().UsuarioAtual().ID));
        parametro("OPERACAO", Variant(negativado ? OperacaoReativar : OperacaoNegativar));
        parametro("DATA_HORA", Variant::DateTime(base.GetDateTime()));
        parametro("OBSERVACAO", Variant(Observacao));
        parametro("OBSERVACAO_OPERADOR", Variant(ObservacaoOperador));
        FSQLIns->ExecSQL();
        FTransaction->Commit();
    } catch (...) {
        FSQLSel->Close();
        FTransaction->Rollback();
        throw;
    }
}

bool TOtr_NegAtivarCadastro::CadastroNegativado(int pCadastroID)
{
    const Variant operacao
        = TBaseDadosPadrao::BD()->GetLookup(Variant(pCadastroID), u"FK_CADASTRO"_s, u"CADASTRO_NEGATIVACAO"_s,
            u"First 1 OPERACAO"_s, u"(1=1) Order by DATA_HORA Desc, ID Desc"_s, nullptr, false);
    return !operacao.IsNullOrEmpty() && operacao.AsInteger() == OperacaoNegativar;
}
