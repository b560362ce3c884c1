#pragma once
// The dynamic reports' side of the module catalogue: each report of SYS_RELATORIO declares the
// permission module that guards it, and the start-up registration adds those modules to
// SYS_MODULO beside the built-in ones. The report controller answers through these readers.

#include "core/TTipoComum.h"

#include <QList>

class TAbsDataBase;

// Whether table SYS_RELATORIO exists in pBase's database.
bool ExisteTabelaSysRelatorio(TAbsDataBase &pBase);
// One access-only module per report, of any status, in the database's order.
QList<TSysModulo> ModulosRelatorioDinamico(TAbsDataBase &pBase);
