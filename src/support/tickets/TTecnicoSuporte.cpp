#include "support/tickets/TTecnicoSuporte.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"

using namespace Qt::StringLiterals;

namespace TTecnicoSuporte {

namespace {

TAbsDataBase &Banco(TAbsTransaction *pTrans)
{
    TAbsDataBase *banco = pTrans ? pTrans->AbsDataBase() : nullptr;
    return banco ? *banco : *TBaseDadosPadrao::BD();
}

Variant Buscar(const Variant &pChave, const QString &pChaveCampo, const QString &pTabela,
    const QString &pCampo, TAbsTransaction *pTrans)
{
    if (pChave.IsNullOrEmpty())
        return Variant::Null();
    return Banco(pTrans).GetLookup(pChave, pChaveCampo, pTabela, pCampo, QString(), pTrans, true);
}

int Inteiro(const Variant &pValor)
{
    return pValor.IsNullOrEmpty() ? 0 : pValor.AsInteger();
}

} // namespace

Variant Tecnico(TAbsTransaction *pTrans)
{
    const Variant tecnico = Buscar(TDadosGerais::getInstance().UsuarioAtual().ID, u"ID"_s, u"SYS_USUARIO"_s,
        u"FK_FUNCIONARIO"_s, pTrans);
    return Inteiro(tecnico) == 0 ? Variant::Null() : tecnico;
}

Variant DepartamentoEmpresa(const Variant &pTecnico, TAbsTransaction *pTrans)
{
    return Buscar(pTecnico, u"FK_CADASTRO"_s, u"CADASTRO_FUNCIONARIO"_s, u"FK_DEPARTAMENTO"_s, pTrans);
}

Variant Grau(const Variant &pTecnico, TAbsTransaction *pTrans)
{
    return Buscar(pTecnico, u"FK_CADASTRO"_s, u"SUPORTE_DEPTO_INTEGRANTE"_s, u"GRAU"_s, pTrans);
}

namespace {

template <class TErro> TIntegrante Membro(TAbsTransaction *pTrans, const QString &pSemDepartamento)
{
    const Variant tecnico = Tecnico(pTrans);
    if (tecnico.IsNull())
        throw TErro(u"Usuário não cadastrado como técnico!"_s);
    const Variant grau = Grau(tecnico, pTrans);
    const int departamento = Inteiro(Buscar(
        tecnico, u"FK_CADASTRO"_s, u"SUPORTE_DEPTO_INTEGRANTE"_s, u"FK_SUPORTE_DEPARTAMENTO"_s, pTrans));
    if (grau.IsNullOrEmpty() || departamento == 0)
        throw TErro(pSemDepartamento);
    return { tecnico.AsInteger(), grau.AsInteger(), departamento };
}

} // namespace

TIntegrante Integrante(TAbsTransaction *pTrans, const QString &pSemDepartamento)
{
    return Membro<TExceptionErroInterno>(pTrans, pSemDepartamento);
}

void ValidarIntegrante(const QString &pSemDepartamento)
{
    Membro<TExceptionValidacao>(nullptr, pSemDepartamento);
}

Variant Departamento(int pDepartamento, const QString &pCampo, TAbsTransaction *pTrans)
{
    return Buscar(pDepartamento, u"ID"_s, u"SUPORTE_DEPARTAMENTO"_s, pCampo, pTrans);
}

} // namespace TTecnicoSuporte
